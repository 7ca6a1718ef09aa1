// Implementations of the single-header libraries, for the browser build only:
// on the desktop they come compiled from Debian (libtinygltf, libstb), but
// those archives are native code. Add a header here when engine code starts
// using another stb library.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
// tinygltf includes both stb headers itself.
#include <tiny_gltf.h>
