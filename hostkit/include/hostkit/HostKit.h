// Everything a tool file includes.
#pragma once

#include "hostkit/Archive.h"
#include "hostkit/Controls.h"
#include "hostkit/Convert.h"
#include "hostkit/FourCC.h"
#include "hostkit/Image.h"
#include "hostkit/Isa.h"
#include "hostkit/Object.h"
#include "hostkit/Operator.h"
#include "hostkit/Raster.h"
#include "hostkit/Registry.h"
#include "hostkit/Resources.h"
#include "hostkit/TagList.h"
#include "hostkit/Threads.h"
#include "hostkit/Window.h"
