#include "DesignData.h"

#include "AsciiText.h"
#include "Exceptions.h"

#include <charconv>
#include <optional>

namespace {

class TParser {
public:
    TParser(std::string_view sourceName, std::string_view text)
        : m_sourceName(sourceName), m_rest(text) {}

    TDesignNode Parse() {
        std::optional<TDesignNode> root;
        // The components whose blocks are open, with the indent of their header lines.
        std::vector<std::pair<std::size_t, TDesignNode*>> open;

        while (NextLine()) {
            std::string_view line = StripComment(m_line);
            const std::size_t indent = line.find_first_not_of(' ');
            if (indent == std::string_view::npos)
                continue;
            if (line[indent] == '\t')
                Fail({"indent with spaces, not tabs"});
            line = Trim(line.substr(indent));
            while (!open.empty() && open.back().first >= indent)
                open.pop_back();

            if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
                if (open.empty())
                    Fail({"a property outside any component"});
                open.back().second->Properties.push_back(ParseProperty(line, equals));
                continue;
            }

            TDesignNode node = ParseHeader(line);
            TDesignNode* placed = nullptr;
            if (!open.empty()) {
                placed = &open.back().second->Children.emplace_back(std::move(node));
            } else if (!root) {
                placed = &root.emplace(std::move(node));
            } else {
                Fail({"a second component at the top level; there is one root, the form"});
            }
            open.emplace_back(indent, placed);
        }
        if (!root)
            throw EDesignError(std::string(m_sourceName) + ": no component in the design");
        return std::move(*root);
    }

private:
    bool NextLine() {
        if (m_done)
            return false;
        const std::size_t end = m_rest.find('\n');
        m_line = m_rest.substr(0, end);
        if (!m_line.empty() && m_line.back() == '\r')
            m_line.remove_suffix(1);
        if (end == std::string_view::npos)
            m_done = true;
        else
            m_rest.remove_prefix(end + 1);
        ++m_lineNumber;
        return true;
    }

    [[noreturn]] void Fail(std::initializer_list<std::string_view> what) const {
        ThrowDesignError(m_sourceName, m_lineNumber, what);
    }

    static std::string_view StripComment(std::string_view line) {
        bool inString = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && inString)
                ++i;
            else if (line[i] == '"')
                inString = !inString;
            else if (line[i] == '#' && !inString)
                return line.substr(0, i);
        }
        return line;
    }

    static std::string_view Trim(std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return {};
        const std::size_t last = text.find_last_not_of(" \t");
        return text.substr(first, last - first + 1);
    }

    static bool IsName(std::string_view text) {
        if (text.empty() || !(IsAsciiLetter(text[0]) || text[0] == '_'))
            return false;
        for (char c : text)
            if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'))
                return false;
        return true;
    }

    std::string_view Name(std::string_view text, std::string_view what) const {
        text = Trim(text);
        if (!IsName(text))
            Fail({"'", text, "' is not a valid ", what});
        return text;
    }

    TDesignNode ParseHeader(std::string_view line) const {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            Fail({"expected 'Name: TClass' or 'Property = value', found '", line, "'"});
        TDesignNode node;
        node.Name = Name(line.substr(0, colon), "component name");
        node.ClassName = Name(line.substr(colon + 1), "class name");
        node.Line = m_lineNumber;
        return node;
    }

    TDesignProperty ParseProperty(std::string_view line, std::size_t equals) const {
        TDesignProperty property;
        property.Name = Name(line.substr(0, equals), "property name");
        property.Value = ParseValue(Trim(line.substr(equals + 1)));
        property.Line = m_lineNumber;
        return property;
    }

    TDesignValue ParseValue(std::string_view text) const {
        if (text.empty())
            Fail({"a property without a value"});
        TDesignValue value;
        if (text.front() == '"') {
            value.Kind = TDesignValue::TKind::String;
            value.Text = ParseString(text);
            return value;
        }
        if (text == "true" || text == "false") {
            value.Kind = TDesignValue::TKind::Boolean;
            value.Boolean = text == "true";
            return value;
        }
        if (text.front() == '-' || IsAsciiDigit(text.front())) {
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value.Integer);
            if (error != std::errc{} || end != text.data() + text.size())
                Fail({"'", text, "' is not a valid integer"});
            return value;
        }
        if (IsName(text)) {
            value.Kind = TDesignValue::TKind::Name;
            value.Text = text;
            return value;
        }
        Fail({"'", text, "' is not a value: use a number, true, false, a \"string\" or a name"});
    }

    std::string ParseString(std::string_view text) const {
        std::string value;
        for (std::size_t i = 1; i < text.size(); ++i) {
            char c = text[i];
            if (c == '"') {
                if (i + 1 != text.size())
                    Fail({"text after the end of a string"});
                return value;
            }
            if (c == '\\') {
                if (++i == text.size())
                    break;
                c = text[i];
                if (c != '"' && c != '\\')
                    Fail({"unknown escape \\", {&c, 1}, " in a string"});
            }
            value += c;
        }
        Fail({"a string without its closing quote"});
    }

    std::string_view m_sourceName;
    std::string_view m_rest;
    std::string_view m_line;
    bool m_done{false};
    int m_lineNumber{0};
};

} // namespace

TDesignNode ParseDesign(std::string_view sourceName, std::string_view text) {
    return TParser(sourceName, text).Parse();
}

void ThrowDesignError(std::string_view sourceName, int line,
                      std::initializer_list<std::string_view> what) {
    std::string message(sourceName);
    message += ':';
    // As a 64-bit number: the one to_string that the reader also needs, for its bounds.
    message += std::to_string(std::int64_t{line});
    message += ": ";
    for (const std::string_view piece : what)
        message += piece;
    throw EDesignError(message);
}
