#pragma once
// The browser build has no GL loader: WebGL 2 is OpenGL ES 3.0, whose
// functions emscripten links directly. Code that includes <epoxy/gl.h> gets
// the ES 3.0 API, so a call WebGL 2 lacks fails to compile instead of at run
// time.
#include <GLES3/gl3.h>
