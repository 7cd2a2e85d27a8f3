#include "model/texture.h"
