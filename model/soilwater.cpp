#include "model/soilwater.h"
