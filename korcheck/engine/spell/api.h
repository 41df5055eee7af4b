// The mark of the checker's public entry points: the plug-in is built with hidden visibility, and what a client
// of the engine may call is exported by this attribute.
#pragma once

#define HGSP_API __attribute__((visibility("default")))
