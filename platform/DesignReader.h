#pragma once

#include "DesignData.h"
#include "EmbeddedFile.h"
#include "Events.h"
#include "TBitmap.h"
#include "TColor.h"
#include "TForm.h"
#include "Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TWinControl;

// Builds a form's components from its parsed design data: creates each component by its class
// name, owned by the form and placed in the control that encloses it, binds it to the form's
// field of the same name and assigns its properties in the order they are written. Any fault
// throws EDesignError naming the source, the line and what is wrong.
class TDesignReader {
public:
    TDesignReader(TForm& form, std::string_view sourceName, std::span<const TEmbeddedFile> files);

    void Read(const TDesignNode& root);

    // Read a property's value as the kind the property takes.
    Integer ReadInteger(const TDesignProperty& property) const;
    Cardinal ReadCardinal(const TDesignProperty& property) const;
    bool ReadBoolean(const TDesignProperty& property) const;
    std::string ReadString(const TDesignProperty& property) const;
    TColor ReadColor(const TDesignProperty& property) const;
    TBitmap ReadPicture(const TDesignProperty& property) const;
    TNotifyEvent ReadNotifyEvent(const TDesignProperty& property) const;
    TKeyEvent ReadKeyEvent(const TDesignProperty& property) const;

private:
    void ReadComponent(const TDesignNode& node, TWinControl* parent);
    void AssignProperties(TComponent& component, const TDesignNode& node);
    std::string NameOf(const TDesignProperty& property) const;
    std::int64_t ReadNumber(const TDesignProperty& property, std::int64_t lowest,
                            std::int64_t highest) const;
    template <class Event>
    Event ReadHandler(const TDesignProperty& property, Event TForm::TPublishedHandler::*kind) const;
    // The property's value when it is of the kind the property takes.
    const TDesignValue& OfKind(const TDesignProperty& property, TDesignValue::TKind kind,
                               std::string_view kindName) const;
    [[noreturn]] void Fail(int line, std::initializer_list<std::string_view> what) const;

    TForm& m_form;
    std::string_view m_sourceName;
    std::span<const TEmbeddedFile> m_files;
    // Which of the form's fields have their component, in the form's order.
    std::vector<bool> m_bound;
    // The component whose properties are being read, for the error messages.
    const TDesignNode* m_current{nullptr};
};
