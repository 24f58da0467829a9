#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Design data is text that a person edits by hand. A component is a line "Name: TClass";
// the lines indented below it are its properties ("Name = value") and the components it holds.
// A value is an integer, true or false, a "string", or a bare name (a colour or a handler).
// A '#' starts a comment that runs to the end of the line.
//
//     Form1: TForm1
//         Caption = "Form1"
//         Panel1: TPanel
//             Left = 48

// A property's value: one of the four kinds, in the member of its kind.
struct TDesignValue {
    enum class TKind { Integer, Boolean, String, Name };
    TKind Kind{TKind::Integer};
    std::int64_t Integer{0};
    bool Boolean{false};
    std::string Text; // a string's text with its escapes undone, or the name
};

// The names are views into the design text, which must outlive the nodes.
struct TDesignProperty {
    std::string_view Name;
    TDesignValue Value;
    int Line{0};
};

struct TDesignNode {
    std::string_view Name;
    std::string_view ClassName;
    int Line{0};
    std::vector<TDesignProperty> Properties;
    std::vector<TDesignNode> Children;
};

// Parses design text with one component at its root. Throws EDesignError naming the source, the
// line and what is wrong.
TDesignNode ParseDesign(std::string_view sourceName, std::string_view text);

// Throws EDesignError "SOURCE:LINE: WHAT", with the pieces of what joined: one string made in one
// place, where each fault that the parser and the reader find would make its own.
[[noreturn]] void ThrowDesignError(std::string_view sourceName, int line,
                                   std::initializer_list<std::string_view> what);
