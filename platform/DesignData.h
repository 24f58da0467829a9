#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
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

struct TDesignName {
    std::string Text;
    friend bool operator==(const TDesignName&, const TDesignName&) = default;
};

using TDesignValue = std::variant<std::int64_t, bool, std::string, TDesignName>;

struct TDesignProperty {
    std::string Name;
    TDesignValue Value;
    int Line{0};
};

struct TDesignNode {
    std::string Name;
    std::string ClassName;
    int Line{0};
    std::vector<TDesignProperty> Properties;
    std::vector<TDesignNode> Children;
};

// Parses design text with one component at its root. Throws EDesignError naming the source, the
// line and what is wrong.
TDesignNode ParseDesign(std::string_view sourceName, std::string_view text);
