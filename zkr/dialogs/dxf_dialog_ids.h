// Resource ids of the DXF engine's own dialog.
#pragma once

#include "platform/types.h"

constexpr UINT IDD_DXF_LAYERS = 3001;
constexpr UINT IDC_DXF_PREVIEW = 1001;
constexpr UINT IDC_DXF_LAYER_LIST = 1002;
constexpr UINT IDC_DXF_LAYER_LABEL = 1003;
