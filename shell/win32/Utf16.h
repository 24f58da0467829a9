#pragma once

#include <string>

// Between the layer's UTF-8 text and the UTF-16 of the Windows API.
std::wstring Utf16FromUtf8(const std::string& text);
std::string Utf8FromUtf16(const std::wstring& text);
