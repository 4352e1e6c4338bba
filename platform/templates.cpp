/*
 * Keeps the one ResourceSource the program hands over and passes each lookup to its matching
 * function, answering null, nothing or doing nothing when that function was never given.
 */
#include "platform/templates.h"

namespace platform {

namespace {
ResourceSource g_source;
}  // namespace

void UseResources(const ResourceSource& source) {
    // Replaces any earlier source whole; lookups made before the first call find nothing, since
    // every pointer starts null.
    g_source = source;
}

const DialogTemplate* FindDialogTemplate(int id) {
    return g_source.dialog ? g_source.dialog(id) : nullptr;
}

const MenuTemplate* FindMenuTemplate(int id) {
    return g_source.menu ? g_source.menu(id) : nullptr;
}

void DoneWithResource(Bytes bytes) {
    if (g_source.done)
        g_source.done(bytes);
}

std::optional<Bytes> FindProgramResource(std::string_view type, int id) {
    return g_source.data ? g_source.data(type, id) : std::nullopt;
}

}  // namespace platform
