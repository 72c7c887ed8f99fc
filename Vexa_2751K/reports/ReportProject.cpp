#include "ReportProject.h"
