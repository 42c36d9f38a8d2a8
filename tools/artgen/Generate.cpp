#include "Art.h"

namespace art {

int Generate(const std::string& contentDir, std::string* report) {
    Output out(contentDir);
    DrawCars(out);
    DrawWheels(out);
    DrawDrivers(out);
    if (report) *report = std::to_string(out.Written()) + " files";
    return out.Failures();
}

} // namespace art
