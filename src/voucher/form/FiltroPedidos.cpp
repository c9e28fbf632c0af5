/*
 * Gives callers the current FiltroPedidos by reference, through its vb::Ranura slot.
 */
#include "voucher/form/FiltroPedidos.h"

#include "platform/vb/Ranura.h"

namespace voucher {

FiltroPedidos& FiltroPedidos::Actual() { return vb::Ranura<FiltroPedidos>::La().Actual(); }

}  // namespace voucher
