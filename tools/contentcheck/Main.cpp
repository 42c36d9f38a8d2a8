// contentcheck: lists every resource name the code or content reaches and fails when content
// lacks one. Usage: contentcheck ROOT [CONTENT_DIR] [--list]
#include "Checker.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

int main(int argc, char** argv) {
    std::string root, content;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else if (root.empty())
            root = argv[i];
        else
            content = argv[i];
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: %s ROOT [CONTENT_DIR] [--list]\n", argv[0]);
        return 2;
    }
    if (content.empty()) content = root + "/content";
    const check::Result r = check::CheckTree(root, content);
    if (list) {
        std::map<std::string, std::string> names; // one line per name, with its first use
        for (const check::Reference& ref : r.References)
            names.emplace(ref.Name, ref.Where);
        for (const auto& [name, where] : names)
            std::printf("%s\t%s\n", name.c_str(), where.c_str());
    }
    for (const std::string& e : r.Errors)
        std::fprintf(stderr, "contentcheck: %s\n", e.c_str());
    for (const check::Reference& ref : r.Missing) {
        std::string why;
        check::Exists(content, ref, &why);
        std::fprintf(stderr, "contentcheck: missing %s (reached from %s): %s\n", ref.Name.c_str(),
                     ref.Where.c_str(), why.c_str());
    }
    std::printf("contentcheck: %zu references, %zu missing\n", r.References.size(), r.Missing.size());
    return r.Missing.empty() && r.Errors.empty() ? 0 : 1;
}
