#pragma once

#include "processor/engine/kernel/GrainKernel.h"

/** The grain loop written the obvious way, one grain at a time: the measure of sound and speed for the real kernels. */
extern const quillsong::GrainKernel scalarKernel;
