#pragma once

// The one place the GL ES 2 headers come in; only engine/render includes it.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
