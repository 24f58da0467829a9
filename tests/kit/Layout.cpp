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
    throw std::runtime_error("the design has no " + name + " in " + std::string(node.Name));
}

int Number(const TDesignNode& node, const std::string& name) {
    for (const TDesignProperty& property : node.Properties)
        if (property.Name == name && property.Value.Kind == TDesignValue::TKind::Integer)
            return static_cast<int>(property.Value.Integer);
    throw std::runtime_error("the design gives " + std::string(node.Name) + " no number " + name);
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
    // The nodes' names are views into the text.
    const std::string source = text.str();
    const TDesignNode form = ParseDesign(design.string(), source);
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
