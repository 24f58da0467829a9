#pragma once

#include <string_view>

class TComponent;

// Creates a component of the named class, owned by owner; null when no class has that name.
TComponent* CreateComponentOfClass(std::string_view className, TComponent& owner);
