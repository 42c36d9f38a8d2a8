// contentcheck: loads every scene and template through the engine's real type registry (any
// warning fails), and lists every resource name the code or content reaches, failing when content
// lacks one. Usage: contentcheck ROOT [CONTENT_DIR] [--list]
#include "Checker.h"
#include "ContentLoad.h"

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
    const check::LoadResult loaded = check::LoadContent(content);
    for (const std::string& p : loaded.Problems)
        std::fprintf(stderr, "contentcheck: %s\n", p.c_str());
    std::printf(
        "contentcheck: %d documents loaded (%d resources), %zu problems; %zu references, %zu missing\n",
        loaded.Documents, loaded.Resources, loaded.Problems.size(), r.References.size(), r.Missing.size());
    return r.Missing.empty() && r.Errors.empty() && loaded.Problems.empty() ? 0 : 1;
}
