#include "platform/dao/backends/mdb/MdbConverter.h"
