#include "Common/ClipBetween.inc"

vec4 Shade() {
    return ClipBetween(v_World.y);
}
