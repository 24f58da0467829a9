#include "DesignReader.h"

#include "ComponentClasses.h"
#include "Exceptions.h"
#include "TForm.h"

#include <algorithm>
#include <limits>

namespace {

const char* KindName(const TDesignValue& value) {
    // In the order of TDesignValue::TKind.
    constexpr const char* names[] = {"an integer", "true or false", "a string", "a name"};
    return names[static_cast<int>(value.Kind)];
}

} // namespace

TDesignReader::TDesignReader(TForm& form, std::string_view sourceName,
                             std::span<const TEmbeddedFile> files)
    : m_form(form), m_sourceName(sourceName), m_files(files) {}

void TDesignReader::Read(const TDesignNode& root) {
    if (root.ClassName != m_form.ClassName())
        Fail(root.Line,
             {"the design describes a ", root.ClassName, ", not a ", m_form.ClassName()});
    m_form.SetName(std::string(root.Name));
    m_bound.assign(m_form.m_fields.size(), false);
    AssignProperties(m_form, root);
    for (const TDesignNode& child : root.Children)
        ReadComponent(child, &m_form);

    // The handlers rely on every field being bound.
    for (std::size_t i = 0; i < m_bound.size(); ++i)
        if (!m_bound[i])
            Fail(root.Line, {m_form.ClassName(), "'s field ", m_form.m_fields[i].Name,
                             " has no component in the design"});
}

void TDesignReader::ReadComponent(const TDesignNode& node, TWinControl* parent) {
    TComponent* component = CreateComponentOfClass(node.ClassName, m_form);
    if (!component)
        Fail(node.Line, {"unknown class ", node.ClassName});
    const std::string_view name = node.Name;
    component->SetName(std::string(name));
    auto* control = ClassCast<TControl>(component);
    if (control && !parent)
        Fail(node.Line, {name, " is a control inside a component that holds no controls"});

    const auto& fields = m_form.m_fields;
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const auto& f) { return f.Name == node.Name; });
    if (field == fields.end())
        Fail(node.Line, {m_form.ClassName(), " has no field ", name});
    std::vector<bool>::reference bound =
        m_bound.at(static_cast<std::size_t>(field - fields.begin()));
    if (bound)
        Fail(node.Line, {"a second component named ", name});
    bound = true;
    if (!component->InheritsFrom(*field->Class))
        Fail(node.Line, {m_form.ClassName(), "'s field ", name, " cannot hold a ", node.ClassName});
    field->Bind(*component);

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
                 {node.Name, " (", node.ClassName, ") has no property ", property.Name});
}

std::string TDesignReader::NameOf(const TDesignProperty& property) const {
    std::string name(property.Name);
    return m_current ? std::string(m_current->Name) + "." + name : name;
}

void TDesignReader::Fail(int line, std::initializer_list<std::string_view> what) const {
    ThrowDesignError(m_sourceName, line, what);
}

std::int64_t TDesignReader::ReadNumber(const TDesignProperty& property, std::int64_t lowest,
                                       std::int64_t highest) const {
    const std::int64_t value = OfKind(property, TDesignValue::TKind::Integer, "an integer").Integer;
    if (value < lowest || value > highest)
        Fail(property.Line, {NameOf(property), " takes an integer from ", std::to_string(lowest),
                             " to ", std::to_string(highest)});
    return value;
}

Integer TDesignReader::ReadInteger(const TDesignProperty& property) const {
    return static_cast<Integer>(ReadNumber(property, std::numeric_limits<Integer>::min(),
                                           std::numeric_limits<Integer>::max()));
}

Cardinal TDesignReader::ReadCardinal(const TDesignProperty& property) const {
    return static_cast<Cardinal>(ReadNumber(property, 0, std::numeric_limits<Cardinal>::max()));
}

bool TDesignReader::ReadBoolean(const TDesignProperty& property) const {
    return OfKind(property, TDesignValue::TKind::Boolean, "true or false").Boolean;
}

std::string TDesignReader::ReadString(const TDesignProperty& property) const {
    return OfKind(property, TDesignValue::TKind::String, "a string").Text;
}

const TDesignValue& TDesignReader::OfKind(const TDesignProperty& property, TDesignValue::TKind kind,
                                          std::string_view kindName) const {
    if (property.Value.Kind != kind)
        Fail(property.Line,
             {NameOf(property), " takes ", kindName, ", not ", KindName(property.Value)});
    return property.Value;
}

TColor TDesignReader::ReadColor(const TDesignProperty& property) const {
    const std::string& name = OfKind(property, TDesignValue::TKind::Name, "a colour name").Text;
    if (name == "clBtnFace")
        return TColor::clBtnFace;
    if (name == "clBtnHighlight")
        return TColor::clBtnHighlight;
    if (name == "clBtnShadow")
        return TColor::clBtnShadow;
    Fail(property.Line, {"unknown colour ", name});
}

TBitmap TDesignReader::ReadPicture(const TDesignProperty& property) const {
    const std::string name = ReadString(property);
    const auto file = std::find_if(m_files.begin(), m_files.end(),
                                   [&](const TEmbeddedFile& f) { return f.Name == name; });
    if (file == m_files.end())
        Fail(property.Line, {"unknown picture \"", name, "\""});
    try {
        return TBitmap::FromBmpFile(file->Bytes);
    } catch (const Exception& error) {
        Fail(property.Line, {"picture \"", name, "\" is ", error.what()});
    }
}

template <class Event>
Event TDesignReader::ReadHandler(const TDesignProperty& property,
                                 Event TForm::TPublishedHandler::*kind) const {
    const std::string& name = OfKind(property, TDesignValue::TKind::Name, "a handler name").Text;
    const auto& handlers = m_form.m_handlers;
    const auto handler = std::find_if(handlers.begin(), handlers.end(),
                                      [&](const auto& h) { return h.Name == name; });
    if (handler == handlers.end())
        Fail(property.Line, {m_form.ClassName(), " has no handler ", name});
    const Event& event = (*handler).*kind;
    if (!event)
        Fail(property.Line, {name, " is not a handler for ", NameOf(property)});
    return event;
}

TNotifyEvent TDesignReader::ReadNotifyEvent(const TDesignProperty& property) const {
    return ReadHandler(property, &TForm::TPublishedHandler::Notify);
}

TKeyEvent TDesignReader::ReadKeyEvent(const TDesignProperty& property) const {
    return ReadHandler(property, &TForm::TPublishedHandler::Key);
}
