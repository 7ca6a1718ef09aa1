#include "engine/app/loaded_libraries.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

namespace eng {

void keep_loaded_libraries() {
#ifndef __EMSCRIPTEN__
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The first entry is the program itself and has no name.
            if (info->dlpi_name && *info->dlpi_name)
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace eng
