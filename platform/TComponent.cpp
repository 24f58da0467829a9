#include "TComponent.h"

#include <stdexcept>

namespace {

TComponent& Checked(TComponent* owner) {
    if (!owner)
        throw std::invalid_argument("a component needs an owner");
    return *owner;
}

} // namespace

TComponent::TComponent(TComponent* owner)
    : m_owner(owner), m_application(&Checked(owner).Application()) {}

TComponent::TComponent(TApplication& application) : m_application(&application) {}

TComponent::~TComponent() {
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!m_components.empty()) {
        // Moved out first, so that the freed component never sees itself in the list.
        std::unique_ptr<TComponent> newest = std::move(m_components.back());
        m_components.pop_back();
    }
}

bool TComponent::SetDesignProperty(const TDesignProperty&, TDesignReader&) {
    return false;
}
