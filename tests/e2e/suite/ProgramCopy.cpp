#include "ProgramCopy.h"

std::filesystem::path ProgramToStart(const TStartOptions& options,
                                     const std::filesystem::path& folder) {
    if (options.CopyNamed.empty())
        return options.Program;
    std::filesystem::path copy = folder / options.CopyNamed;
    std::filesystem::copy_file(options.Program, copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
}
