#pragma once

#include "TWindowSystem.h"

#include <memory>
#include <utility>

// A window system that hands every call on to the shell's, which it owns; a test build of the
// program changes what it needs by overriding a call and handing the rest on.
class TWindowSystemDecorator : public TWindowSystem {
public:
    explicit TWindowSystemDecorator(std::unique_ptr<TWindowSystem> inner)
        : m_inner(std::move(inner)) {}

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override {
        return m_inner->StartTimer(interval, std::move(tick));
    }
    void StopTimer(TTimerId timer) override { m_inner->StopTimer(timer); }
    void Invalidate(const TForm& form, const TRect& area) override {
        m_inner->Invalidate(form, area);
    }
    void ShowError(const std::string& caption, const std::string& text) override {
        m_inner->ShowError(caption, text);
    }
    void Run(TForm& mainForm) override { m_inner->Run(mainForm); }
    void FormDestroyed(const TForm& form) override { m_inner->FormDestroyed(form); }

private:
    std::unique_ptr<TWindowSystem> m_inner;
};
