// The application object: starts the main window and ends with it.
#pragma once

#include "platform/app.h"

class CTavolkApp : public platform::WinApp {
public:
    CTavolkApp();
    bool InitInstance() override;

    static constexpr char16_t kOrganisation[] = u"Quenmore";
};
