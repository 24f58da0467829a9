#pragma once

#include "Pixels.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace kit {

// A view in weston's scene graph, as weston-debug scene-graph prints it:
//     View 0 (role xdg_toplevel, PID 26094, surface ID 16, top-level window 'Form1' of tanktoy,
//     0x...):
//         position: (87, 230) -> (783, 710)
//         [opaque: (90, 260) -> (780, 707)]
struct TSceneView {
    std::string Role;
    pid_t Pid{0};
    // What weston says of it, such as "top-level window 'Form1' of tanktoy".
    std::string Label;
    TPoint Place;
    TPoint End; // exclusive
    // The opaque part, which Qt makes the window's client area; nothing where there is none.
    std::optional<TPoint> OpaquePlace;
    std::optional<TPoint> OpaqueEnd;

    TPoint Size() const { return End - Place; }
};

// The views of every layer, topmost first; ones that cannot be read are left out.
std::vector<TSceneView> ParseSceneGraph(std::string_view text);
// Whether every output has shown all it was given: none has a repaint due or under way
// ("repaint status: no repaint").
bool OutputsRepainted(std::string_view text);

} // namespace kit
