// The program's own resources: its dialog and menu templates and the data
// built into the executable, handed to the window layer by the application.
#pragma once

#include <optional>
#include <string_view>

#include "platform/resources.h"
#include "platform/templates.h"

namespace resources {

const platform::DialogTemplate* FindDialogTemplate(int id);
const platform::MenuTemplate* FindMenuTemplate(int id);
// The bytes built into the executable for (type, id), or nothing.
std::optional<platform::Bytes> FindEmbeddedResource(std::string_view type, int id);

// Once decoded, bytes built into the executable go back to the system; the
// system reads them again from the executable should they be asked for.
// Any other bytes are left alone.
void DoneWithEmbeddedResource(platform::Bytes bytes);

// All of them, for platform::UseResources.
inline platform::ResourceSource Source() {
    return {FindDialogTemplate, FindMenuTemplate, FindEmbeddedResource, DoneWithEmbeddedResource};
}

}  // namespace resources
