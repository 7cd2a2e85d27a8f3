#include "model/numbertext.h"
