#pragma once
// Files of the source tree that the program carries: the preview page's
// player (preview/runtime.js) and the editor's sample pictures
// (preview/samples/*.svg). The build turns them into a table
// (cmake/embed_files.cmake), so they are edited as ordinary files.

#include <string_view>
#include <vector>

namespace vitrine::embedded {

struct File {
    std::string_view path;   // relative to src/generation/preview, "/" separated
    std::string_view bytes;
};

const std::vector<File>& files();

}  // namespace vitrine::embedded
