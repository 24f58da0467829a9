#include "ComponentClasses.h"

#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"

TComponent* CreateComponentOfClass(std::string_view className, TComponent& owner) {
    if (className == "TPanel")
        return &owner.Create<TPanel>();
    if (className == "TImage")
        return &owner.Create<TImage>();
    if (className == "TTimer")
        return &owner.Create<TTimer>();
    return nullptr;
}
