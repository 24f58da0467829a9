#include "Layout.h"

#include "DesignData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kit {

namespace {

const TDesignNode& Child(const TDesignNode& node, const std::string& name) {
    for (const TDesignNode& child : node.Children)
        if (child.Name == name)
            return child;
    throw std::runtime_error("the design has no " + name + " in " + node.Name);
}

int Number(const TDesignNode& node, const std::string& name) {
    for (const TDesignProperty& property : node.Properties)
        if (property.Name == name && std::holds_alternative<std::int64_t>(property.Value))
            return static_cast<int>(std::get<std::int64_t>(property.Value));
    throw std::runtime_error("the design gives " + node.Name + " no number " + name);
}

TPoint Place(const TDesignNode& node) {
    return {Number(node, "Left"), Number(node, "Top")};
}

TPoint Size(const TDesignNode& node) {
    return {Number(node, "Width"), Number(node, "Height")};
}

} // namespace

TLayout ReadLayout(const std::filesystem::path& design) {
    std::ifstream file(design, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file)
        throw std::runtime_error("cannot read the design " + design.string());
    const TDesignNode form = ParseDesign(design.string(), text.str());
    const TDesignNode& panel = Child(form, "Panel1");
    return {
        .WindowPlace = Place(form),
        .WindowSize = Size(form),
        .PanelPlace = Place(panel),
        .PanelSize = Size(panel),
        .TankSize = Size(Child(panel, "gt1")),
        .ShotSize = Size(Child(panel, "gbull")),
    };
}

} // namespace kit
