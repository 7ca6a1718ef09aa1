// A district's orders file.
#include "district_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::read_district_file(fuzz::DistrictFile::Orders, data, size);
}
