#include "DesignReader.h"

#include "ComponentClasses.h"
#include "Exceptions.h"
#include "TForm.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

const char* KindName(const TDesignValue& value) {
    constexpr const char* names[] = {"an integer", "true or false", "a string", "a name"};
    return names[value.index()];
}

} // namespace

TDesignReader::TDesignReader(TForm& form, std::string_view sourceName,
                             std::span<const TEmbeddedFile> files)
    : m_form(form), m_sourceName(sourceName), m_files(files) {}

void TDesignReader::Read(const TDesignNode& root) {
    if (root.ClassName != m_form.ClassName())
        Fail(root.Line, "the design describes a " + root.ClassName + ", not a " +
                            std::string(m_form.ClassName()));
    m_form.SetName(root.Name);
    AssignProperties(m_form, root);
    for (const TDesignNode& child : root.Children)
        ReadComponent(child, &m_form);

    // The handlers rely on every field being bound.
    for (const auto& field : m_form.m_fields)
        if (!m_bound.contains(field.first))
            Fail(root.Line, std::string(m_form.ClassName()) + "'s field " + field.first +
                                " has no component in the design");
}

void TDesignReader::ReadComponent(const TDesignNode& node, TWinControl* parent) {
    TComponent* component = CreateComponentOfClass(node.ClassName, m_form);
    if (!component)
        Fail(node.Line, "unknown class " + node.ClassName);
    component->SetName(node.Name);
    auto* control = ClassCast<TControl>(component);
    if (control && !parent)
        Fail(node.Line, node.Name + " is a control inside a component that holds no controls");

    const auto field = m_form.m_fields.find(node.Name);
    if (field == m_form.m_fields.end())
        Fail(node.Line, std::string(m_form.ClassName()) + " has no field " + node.Name);
    if (!m_bound.insert(node.Name).second)
        Fail(node.Line, "a second component named " + node.Name);
    if (!field->second(*component))
        Fail(node.Line, std::string(m_form.ClassName()) + "'s field " + node.Name +
                            " cannot hold a " + node.ClassName);

    if (control)
        control->SetParent(parent);
    AssignProperties(*component, node);

    auto* container = ClassCast<TWinControl>(component);
    for (const TDesignNode& child : node.Children)
        ReadComponent(child, container);
}

void TDesignReader::AssignProperties(TComponent& component, const TDesignNode& node) {
    m_current = &node;
    for (const TDesignProperty& property : node.Properties)
        if (!component.SetDesignProperty(property, *this))
            Fail(property.Line,
                 node.Name + " (" + node.ClassName + ") has no property " + property.Name);
}

std::string TDesignReader::NameOf(const TDesignProperty& property) const {
    return m_current ? m_current->Name + "." + property.Name : property.Name;
}

void TDesignReader::Fail(int line, const std::string& what) const {
    throw EDesignError(std::string(m_sourceName) + ":" + std::to_string(line) + ": " + what);
}

std::int64_t TDesignReader::ReadNumber(const TDesignProperty& property, std::int64_t lowest,
                                       std::int64_t highest) const {
    const auto* value = std::get_if<std::int64_t>(&property.Value);
    if (!value)
        Fail(property.Line,
             NameOf(property) + " takes an integer, not " + KindName(property.Value));
    if (*value < lowest || *value > highest)
        Fail(property.Line, NameOf(property) + " takes an integer from " + std::to_string(lowest) +
                                " to " + std::to_string(highest));
    return *value;
}

Integer TDesignReader::ReadInteger(const TDesignProperty& property) const {
    return static_cast<Integer>(ReadNumber(property, std::numeric_limits<Integer>::min(),
                                           std::numeric_limits<Integer>::max()));
}

Cardinal TDesignReader::ReadCardinal(const TDesignProperty& property) const {
    return static_cast<Cardinal>(ReadNumber(property, 0, std::numeric_limits<Cardinal>::max()));
}

bool TDesignReader::ReadBoolean(const TDesignProperty& property) const {
    const auto* value = std::get_if<bool>(&property.Value);
    if (!value)
        Fail(property.Line,
             NameOf(property) + " takes true or false, not " + KindName(property.Value));
    return *value;
}

std::string TDesignReader::ReadString(const TDesignProperty& property) const {
    const auto* value = std::get_if<std::string>(&property.Value);
    if (!value)
        Fail(property.Line, NameOf(property) + " takes a string, not " + KindName(property.Value));
    return *value;
}

const std::string& TDesignReader::NameOrFail(const TDesignProperty& property,
                                             std::string_view kind) const {
    const auto* value = std::get_if<TDesignName>(&property.Value);
    if (!value)
        Fail(property.Line, NameOf(property) + " takes " + std::string(kind) + ", not " +
                                KindName(property.Value));
    return value->Text;
}

TColor TDesignReader::ReadColor(const TDesignProperty& property) const {
    const std::string& name = NameOrFail(property, "a colour name");
    if (name == "clBtnFace")
        return TColor::clBtnFace;
    if (name == "clBtnHighlight")
        return TColor::clBtnHighlight;
    if (name == "clBtnShadow")
        return TColor::clBtnShadow;
    Fail(property.Line, "unknown colour " + name);
}

TBitmap TDesignReader::ReadPicture(const TDesignProperty& property) const {
    const std::string name = ReadString(property);
    const auto file = std::find_if(m_files.begin(), m_files.end(),
                                   [&](const TEmbeddedFile& f) { return f.Name == name; });
    if (file == m_files.end())
        Fail(property.Line, "unknown picture \"" + name + "\"");
    try {
        return TBitmap::FromBmpFile(file->Bytes);
    } catch (const Exception& error) {
        Fail(property.Line, "picture \"" + name + "\" is " + error.Message());
    }
}

template <class Event> Event TDesignReader::ReadHandler(const TDesignProperty& property) const {
    const std::string& name = NameOrFail(property, "a handler name");
    const auto handler = m_form.m_handlers.find(name);
    if (handler == m_form.m_handlers.end())
        Fail(property.Line, std::string(m_form.ClassName()) + " has no handler " + name);
    const auto* event = std::get_if<Event>(&handler->second);
    if (!event)
        Fail(property.Line, name + " is not a handler for " + NameOf(property));
    return *event;
}

TNotifyEvent TDesignReader::ReadNotifyEvent(const TDesignProperty& property) const {
    return ReadHandler<TNotifyEvent>(property);
}

TKeyEvent TDesignReader::ReadKeyEvent(const TDesignProperty& property) const {
    return ReadHandler<TKeyEvent>(property);
}
