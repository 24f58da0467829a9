#include "VirtualKeyFromCode.h"
#include "VirtualKeyFromQt.h"
#include "VirtualKeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    std::optional<Word> expected;
};

void ExpectCodes(std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Qt key 0x" << std::hex << c.qtKey << ", modifiers 0x"
                                        << c.modifiers.toInt());
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.modifiers), c.expected);
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

TEST(VirtualKeyFromQt, GivesEachKeyItsWindowsCode) {
    ExpectCodes({
        {Qt::Key_Left, kNone, 37},
        {Qt::Key_Up, kNone, 38},
        {Qt::Key_Right, kNone, 39},
        {Qt::Key_Down, kNone, 40},
        {Qt::Key_Space, kNone, 32},
        {Qt::Key_A, kNone, 65},
        {Qt::Key_M, kNone, 77},
        {Qt::Key_Z, kNone, 90},
        {Qt::Key_0, kNone, 48},
        {Qt::Key_9, kNone, 57},
        {Qt::Key_F1, kNone, 112},
        {Qt::Key_F12, kNone, 123},
        {Qt::Key_F24, kNone, 135},
        {Qt::Key_Backspace, kNone, 8},
        {Qt::Key_Tab, kNone, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Return, kNone, 13},
        {Qt::Key_Enter, kNone, 13},
        {Qt::Key_Escape, kNone, 27},
        {Qt::Key_Pause, kNone, 19},
        {Qt::Key_Print, kNone, 44},
        {Qt::Key_Insert, kNone, 45},
        {Qt::Key_Delete, kNone, 46},
        {Qt::Key_Home, kNone, 36},
        {Qt::Key_End, kNone, 35},
        {Qt::Key_PageUp, kNone, 33},
        {Qt::Key_PageDown, kNone, 34},
        {Qt::Key_Clear, kNone, 12},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_AltGr, kNone, 18},
        {Qt::Key_Meta, Qt::MetaModifier, 91},
        {Qt::Key_Super_L, kNone, 91},
        {Qt::Key_Super_R, kNone, 92},
        {Qt::Key_Menu, kNone, 93},
        {Qt::Key_CapsLock, kNone, 20},
        {Qt::Key_NumLock, kNone, 144},
        {Qt::Key_ScrollLock, kNone, 145},
        {Qt::Key_VolumeMute, kNone, 173},
        {Qt::Key_VolumeDown, kNone, 174},
        {Qt::Key_VolumeUp, kNone, 175},
        {Qt::Key_MediaNext, kNone, 176},
        {Qt::Key_MediaPrevious, kNone, 177},
        {Qt::Key_MediaStop, kNone, 178},
        {Qt::Key_MediaPlay, kNone, 179},
    });
}

TEST(VirtualKeyFromQt, ModifiersOtherThanTheKeypadFlagDoNotChangeTheCode) {
    ExpectCodes({
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, 65},
        {Qt::Key_5, Qt::ShiftModifier | Qt::MetaModifier, 53},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, 37},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
    });
}

// Windows names the physical key, so a symbol typed with Shift gives the code of its key.
TEST(VirtualKeyFromQt, ShiftedSymbolsGiveTheCodeOfTheirKey) {
    struct SymbolCase {
        int shifted;
        int unshifted;
        Word code;
    };
    const SymbolCase cases[] = {
        {Qt::Key_ParenRight, Qt::Key_0, '0'},
        {Qt::Key_Exclam, Qt::Key_1, '1'},
        {Qt::Key_At, Qt::Key_2, '2'},
        {Qt::Key_NumberSign, Qt::Key_3, '3'},
        {Qt::Key_Dollar, Qt::Key_4, '4'},
        {Qt::Key_Percent, Qt::Key_5, '5'},
        {Qt::Key_AsciiCircum, Qt::Key_6, '6'},
        {Qt::Key_Ampersand, Qt::Key_7, '7'},
        {Qt::Key_Asterisk, Qt::Key_8, '8'},
        {Qt::Key_ParenLeft, Qt::Key_9, '9'},
        {Qt::Key_Colon, Qt::Key_Semicolon, VK_OEM_1},
        {Qt::Key_Plus, Qt::Key_Equal, VK_OEM_PLUS},
        {Qt::Key_Less, Qt::Key_Comma, VK_OEM_COMMA},
        {Qt::Key_Underscore, Qt::Key_Minus, VK_OEM_MINUS},
        {Qt::Key_Greater, Qt::Key_Period, VK_OEM_PERIOD},
        {Qt::Key_Question, Qt::Key_Slash, VK_OEM_2},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft, VK_OEM_3},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft, VK_OEM_4},
        {Qt::Key_Bar, Qt::Key_Backslash, VK_OEM_5},
        {Qt::Key_BraceRight, Qt::Key_BracketRight, VK_OEM_6},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe, VK_OEM_7},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Qt keys 0x" << std::hex << c.shifted << " and 0x" << c.unshifted);
        EXPECT_EQ(VirtualKeyFromQt(c.unshifted, Qt::NoModifier), c.code);
        EXPECT_EQ(VirtualKeyFromQt(c.shifted, Qt::ShiftModifier), c.code);
    }
}

TEST(VirtualKeyFromQt, KeypadKeysWithCodesOfTheirOwn) {
    ExpectCodes({
        {Qt::Key_0, kKeypad, 96},
        {Qt::Key_5, kKeypad, 101},
        {Qt::Key_9, kKeypad, 105},
        {Qt::Key_Asterisk, kKeypad, 106},
        {Qt::Key_Plus, kKeypad, 107},
        {Qt::Key_Minus, kKeypad, 109},
        {Qt::Key_Period, kKeypad, 110},
        {Qt::Key_Comma, kKeypad, 110},
        {Qt::Key_Slash, kKeypad, 111},
        // The same Qt keys off the keypad are the main keyboard's keys.
        {Qt::Key_5, kNone, 53},
        {Qt::Key_Asterisk, kNone, 56},
        {Qt::Key_Plus, kNone, 187},
        {Qt::Key_Minus, kNone, 189},
        {Qt::Key_Period, kNone, 190},
        {Qt::Key_Slash, kNone, 191},
    });
}

// With Num Lock off the keypad sends the editing keys plus the keypad flag.
TEST(VirtualKeyFromQt, KeypadEditingKeysShareTheEditingKeysCodes) {
    ExpectCodes({
        {Qt::Key_Left, kKeypad, 37},
        {Qt::Key_Up, kKeypad, 38},
        {Qt::Key_Right, kKeypad, 39},
        {Qt::Key_Down, kKeypad, 40},
        {Qt::Key_Home, kKeypad, 36},
        {Qt::Key_End, kKeypad, 35},
        {Qt::Key_PageUp, kKeypad, 33},
        {Qt::Key_PageDown, kKeypad, 34},
        {Qt::Key_Insert, kKeypad, 45},
        {Qt::Key_Delete, kKeypad, 46},
        {Qt::Key_Clear, kKeypad, 12},
        {Qt::Key_Enter, kKeypad, 13},
        {Qt::Key_Left, kKeypad | Qt::ShiftModifier, 37},
    });
}

TEST(VirtualKeyFromQt, KeysWithoutAWindowsCodeGiveNothing) {
    ExpectCodes({
        {Qt::Key_unknown, kNone, std::nullopt},
        {Qt::Key_unknown, kKeypad, std::nullopt},
        {0, kNone, std::nullopt},
        {Qt::Key_F25, kNone, std::nullopt},
        {Qt::Key_F35, kNone, std::nullopt},
        {Qt::Key_Hyper_L, kNone, std::nullopt},
        {Qt::Key_Dead_Acute, kNone, std::nullopt},
        {Qt::Key_Launch0, kNone, std::nullopt},
        {Qt::Key_Adiaeresis, kNone, std::nullopt},
    });
}

// Qt names the key pressed, the layer's table the physical key, as the page's browser does: for
// each physical key, Qt's name and the table's must give one code, so that a key gives the same
// code in the page as in the Qt window.
TEST(VirtualKeyFromQt, AgreesWithTheLayersTableOfPhysicalKeys) {
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        const char* code;
        const char* key;
    } keys[] = {
        {Qt::Key_Left, kNone, "ArrowLeft", "ArrowLeft"},
        {Qt::Key_Space, kNone, "Space", " "},
        {Qt::Key_A, kNone, "KeyA", "a"},
        {Qt::Key_Z, kNone, "KeyZ", "Z"},
        {Qt::Key_7, kNone, "Digit7", "7"},
        {Qt::Key_Ampersand, kNone, "Digit7", "&"},
        {Qt::Key_F11, kNone, "F11", "F11"},
        {Qt::Key_F24, kNone, "F24", "F24"},
        {Qt::Key_Return, kNone, "Enter", "Enter"},
        {Qt::Key_Enter, kKeypad, "NumpadEnter", "Enter"},
        {Qt::Key_Tab, kNone, "Tab", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Tab", "Tab"},
        {Qt::Key_Escape, kNone, "Escape", "Escape"},
        {Qt::Key_Backspace, kNone, "Backspace", "Backspace"},
        {Qt::Key_Print, kNone, "PrintScreen", "PrintScreen"},
        {Qt::Key_Pause, kNone, "Pause", "Pause"},
        {Qt::Key_Insert, kNone, "Insert", "Insert"},
        {Qt::Key_Delete, kNone, "Delete", "Delete"},
        {Qt::Key_PageUp, kNone, "PageUp", "PageUp"},
        {Qt::Key_End, kNone, "End", "End"},
        {Qt::Key_Shift, kNone, "ShiftLeft", "Shift"},
        {Qt::Key_Control, kNone, "ControlRight", "Control"},
        {Qt::Key_Alt, kNone, "AltLeft", "Alt"},
        {Qt::Key_AltGr, kNone, "AltRight", "AltGraph"},
        {Qt::Key_Super_L, kNone, "MetaLeft", "Meta"},
        {Qt::Key_Super_R, kNone, "MetaRight", "Meta"},
        {Qt::Key_Menu, kNone, "ContextMenu", "ContextMenu"},
        {Qt::Key_CapsLock, kNone, "CapsLock", "CapsLock"},
        {Qt::Key_NumLock, kNone, "NumLock", "NumLock"},
        {Qt::Key_ScrollLock, kNone, "ScrollLock", "ScrollLock"},
        {Qt::Key_Semicolon, kNone, "Semicolon", ";"},
        {Qt::Key_Plus, kNone, "Equal", "+"},
        {Qt::Key_Less, kNone, "Comma", "<"},
        {Qt::Key_Underscore, kNone, "Minus", "_"},
        {Qt::Key_Period, kNone, "Period", "."},
        {Qt::Key_Question, kNone, "Slash", "?"},
        {Qt::Key_AsciiTilde, kNone, "Backquote", "~"},
        {Qt::Key_BraceLeft, kNone, "BracketLeft", "{"},
        {Qt::Key_Bar, kNone, "Backslash", "|"},
        {Qt::Key_BracketRight, kNone, "BracketRight", "]"},
        {Qt::Key_QuoteDbl, kNone, "Quote", "\""},
        // The number pad, with Num Lock on and off.
        {Qt::Key_4, kKeypad, "Numpad4", "4"},
        {Qt::Key_Left, kKeypad, "Numpad4", "ArrowLeft"},
        {Qt::Key_Clear, kKeypad, "Numpad5", "Clear"},
        {Qt::Key_Insert, kKeypad, "Numpad0", "Insert"},
        {Qt::Key_Period, kKeypad, "NumpadDecimal", "."},
        {Qt::Key_Comma, kKeypad, "NumpadDecimal", ","},
        {Qt::Key_Delete, kKeypad, "NumpadDecimal", "Delete"},
        {Qt::Key_Asterisk, kKeypad, "NumpadMultiply", "*"},
        {Qt::Key_Plus, kKeypad, "NumpadAdd", "+"},
        {Qt::Key_Minus, kKeypad, "NumpadSubtract", "-"},
        {Qt::Key_Slash, kKeypad, "NumpadDivide", "/"},
        // The volume and media keys.
        {Qt::Key_VolumeMute, kNone, "AudioVolumeMute", "AudioVolumeMute"},
        {Qt::Key_VolumeDown, kNone, "AudioVolumeDown", "AudioVolumeDown"},
        {Qt::Key_VolumeUp, kNone, "AudioVolumeUp", "AudioVolumeUp"},
        {Qt::Key_MediaNext, kNone, "MediaTrackNext", "MediaTrackNext"},
        {Qt::Key_MediaPrevious, kNone, "MediaTrackPrevious", "MediaTrackPrevious"},
        {Qt::Key_MediaStop, kNone, "MediaStop", "MediaStop"},
        {Qt::Key_MediaTogglePlayPause, kNone, "MediaPlayPause", "MediaPlayPause"},
        {Qt::Key_MediaPlay, kNone, "MediaPlayPause", "MediaPlay"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(testing::Message() << k.code << " (" << k.key << ")");
        const Word code = VirtualKeyFromCode(k.code, k.key);
        EXPECT_NE(code, VK_NO_WINDOWS_CODE);
        EXPECT_EQ(VirtualKeyFromQt(k.qtKey, k.modifiers), std::optional<Word>(code));
    }
}

TEST(ShiftStateFromQt, KeepsShiftAltAndCtrlOnly) {
    using enum TShiftKey;
    struct ShiftCase {
        Qt::KeyboardModifiers modifiers;
        TShiftState expected;
    };
    const ShiftCase cases[] = {
        {Qt::NoModifier, {}},
        {Qt::ShiftModifier, {ssShift}},
        {Qt::AltModifier, {ssAlt}},
        {Qt::ControlModifier, {ssCtrl}},
        {Qt::ShiftModifier | Qt::ControlModifier, {ssShift, ssCtrl}},
        {Qt::ControlModifier | Qt::AltModifier, {ssAlt, ssCtrl}},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, {ssShift, ssAlt, ssCtrl}},
        {Qt::MetaModifier, {}},
        {Qt::KeypadModifier | Qt::GroupSwitchModifier, {}},
        {Qt::MetaModifier | Qt::AltModifier | Qt::KeypadModifier, {ssAlt}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "modifiers 0x" << std::hex << c.modifiers.toInt());
        EXPECT_TRUE(ShiftStateFromQt(c.modifiers) == c.expected);
    }
}

// Made with no device: the default keyboard Qt would make up has no application to free it.
QKeyEvent KeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                   quint32 nativeVirtualKey = 0) {
    return QKeyEvent(type, key, modifiers, 0, nativeVirtualKey, 0, QString(), false, 1, nullptr);
}

TEST(VirtualKeyOf, TakesTheKeyAndItsKeypadFlagFromTheEvent) {
    EXPECT_EQ(VirtualKeyOf(KeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier)), VK_SPACE);
    EXPECT_EQ(VirtualKeyOf(KeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier)), VK_LEFT);
    EXPECT_EQ(VirtualKeyOf(KeyEvent(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier)),
              VK_NUMPAD0 + 7);
    EXPECT_EQ(VirtualKeyOf(KeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier)), '7');
    // A key without a Windows code is still passed on, with a code that no Windows key has.
    for (int key : {int{Qt::Key_unknown}, int{Qt::Key_F25}, int{Qt::Key_Launch0}})
        EXPECT_EQ(VirtualKeyOf(KeyEvent(QEvent::KeyPress, key, Qt::NoModifier)), VK_NO_WINDOWS_CODE)
            << key;
}

TEST(VirtualKeyOf, NeverTakesTheNativeKeyWhichOnX11IsAKeysym) {
    // A native key that disagrees with the Qt key shows which of the two is used.
    const QKeyEvent event = KeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, VK_RETURN);
    EXPECT_EQ(VirtualKeyOf(event), VK_SPACE);
}

} // namespace
