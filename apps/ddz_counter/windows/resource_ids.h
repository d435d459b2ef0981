// Numbers of the counter's Windows resources, shared by its .rc and its code.
#pragma once

#define DDZ_RESOURCE_ICON 101
#define DDZ_RESOURCE_ART_PACK 201
