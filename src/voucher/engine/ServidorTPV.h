#pragma once
// The point-of-sale server a workstation reached at start-up, marked connected in its own table
// of servers (V_TA_TPV), on the server's own connection (ModGlobal.ConexionTPV).
namespace data {
class DB_Dll;
}

namespace voucher {

// Sets CONECTADO of the row of the connection's server (its gServidor).
void MarcaServidorTPVConectado(data::DB_Dll& tpv);

}  // namespace voucher
