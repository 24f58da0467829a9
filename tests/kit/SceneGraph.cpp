#include "SceneGraph.h"

#include <cstdio>
#include <sstream>

namespace kit {

namespace {

// "(87, 230) -> (783, 710)" after the prefix; false when the line is not that.
bool Corners(const std::string& line, const char* prefix, TPoint& from, TPoint& to) {
    const auto at = line.find(prefix);
    if (at == std::string::npos)
        return false;
    return std::sscanf(line.c_str() + at + std::char_traits<char>::length(prefix),
                       " (%d, %d) -> (%d, %d)", &from.X, &from.Y, &to.X, &to.Y) == 4;
}

// "View 0 (role xdg_toplevel, PID 26094, surface ID 16, LABEL, 0x...):"
std::optional<TSceneView> Header(const std::string& line) {
    const auto open = line.find("View ");
    const auto role = line.find("(role ");
    const auto pid = line.find(", PID ");
    const auto surface = line.find(", surface ID ");
    const auto address = line.rfind(", 0x");
    if (open == std::string::npos || role == std::string::npos || pid == std::string::npos ||
        surface == std::string::npos || address == std::string::npos || address < surface)
        return std::nullopt;
    TSceneView view;
    view.Role = line.substr(role + 6, pid - role - 6);
    view.Pid = static_cast<pid_t>(std::atol(line.c_str() + pid + 6));
    const auto label = line.find(", ", surface + 2);
    if (label != std::string::npos && label < address)
        view.Label = line.substr(label + 2, address - label - 2);
    return view;
}

} // namespace

std::vector<TSceneView> ParseSceneGraph(std::string_view text) {
    std::vector<TSceneView> views;
    std::istringstream lines{std::string(text)};
    std::optional<TSceneView> view;
    std::string line;
    const auto keep = [&] {
        if (view && view->Size().X > 0)
            views.push_back(*view);
        view.reset();
    };
    while (std::getline(lines, line)) {
        if (line.starts_with("\tView ")) {
            keep();
            view = Header(line);
            continue;
        }
        if (!view)
            continue;
        TPoint from;
        TPoint to;
        if (Corners(line, "position:", from, to)) {
            view->Place = from;
            view->End = to;
        } else if (Corners(line, "[opaque:", from, to)) {
            view->OpaquePlace = from;
            view->OpaqueEnd = to;
        }
    }
    keep();
    return views;
}

bool OutputsRepainted(std::string_view text) {
    constexpr std::string_view status = "repaint status: ";
    bool any = false;
    for (auto at = text.find(status); at != std::string_view::npos;
         at = text.find(status, at + 1)) {
        any = true;
        if (text.substr(at + status.size()).substr(0, 10) != "no repaint")
            return false;
    }
    return any;
}

} // namespace kit
