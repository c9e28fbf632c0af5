// Bodies of the module that are still being written.
#include "voucher/engine/ast.h"

namespace ast {

// Answers each call with a constant and leaves everything else alone: text results are empty,
// tests are false, and the functions without a result return at once. Reference parameters keep
// what the caller put in them. No function here reads the database or the configuration, shows a
// message or calls another.
QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente) {
  return QString();
}

// False for any date, with neither bound looked up.
bool EnFechaOperativa(const QDateTime& fecha) {
  return false;
}

// The four parts of the voucher's identity come back as passed, and scriptControl is not followed,
// so it may be null.
void Obtener_Nro_Comprobante(QString& tc, QString& sucursal, QString& numero, QString& letra, bool& modificaNumeracion,
                             bool verifica, const QString& fechaCpte, const QString& unegocio, bool numeracionPropia,
                             QString* scriptControl) {
  
}

// nroHasta keeps the caller's value, such as the 99999999 that ast_Numeracion.cpp sets before its
// call.
void Obtener_Nro_Comprobante_Contable(const QString& tipo, QString& sucursal, QString& numero, QString& letra,
                                      bool& modificaNumeracion, const QString& vence, const QString& unegocio,
                                      QString& nroHasta) {
  
}

// numero is not set, so it carries no new number alongside the false.
bool ProximoNroComprobante(const QString& tipo, const QString& sucursal, const QString& letra, QString& numero,
                           bool verificaAsientos, const QString& unegocio) {
  return false;
}

// The result is empty, not tc itself; ast_Numeracion.cpp passes it on as the book's type when
// numeracionPropia is false.
QString TcNumeracion(const QString& tc) {
  return QString();
}

// mensaje is not written with the false, so a caller that displays it sees its own earlier text.
bool ValidaNumeroComprobante(const QString& tc, const QString& sucursal, const QString& numero, QString& letra,
                             QString& mensaje, const QString& fecha) {
  return false;
}

// sql is neither cleared nor filled, even with devuelveSQL true.
void GrabaUltimoNroComprobante(const QString& tc, const QString& sistema, const QString& sucursal,
                               const QString& numeroAGrabar, QString& letra, bool devuelveSQL, QString& sql,
                               bool fuerzaControl) {
  
}

QString EquivalenciaTC(const QString& tc) {
  return QString();
}

QString ObtieneTipoRegCont(const QString& tc) {
  return QString();
}

std::int32_t ValidaTCRegistraciones(const MesOperativo& mes, const PeriodoContable& periodo, const TipoRegistro& tipoReg) {
  return 0;
}

// A false here takes Obtener_Nro_Comprobante in ast_Numeracion.cpp past ReglaAsientos to the
// branches chosen by type.
bool NumeroAsientoComprobante(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                              QString& nroAsientoTexto, const QString& cuenta, bool conNolock) {
  return false;
}

// The account references are not assigned, so they need a value before the call if they are read
// after it.
void CuentaIVADF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIvaRec, QString& cuentaPercIva,
                 QString& cuentaPercIB, QString& cuentaImpInt, QString& cuentaDescuento, const QString& motivo,
                 QString& cuentaITC) {
  
}

void CuentaIVACF(std::int16_t condIva, QString& cuentaIva, QString& cuentaIva2, QString& cuentaImpInt,
                 QString& cuentaDescuento, QString& cuentaPercIva, QString& cuentaPercIB, QString& cuentaPercGan,
                 const QString& motivo, QString& cuentaITC) {
  
}

void CuentasRetenciones(QString& cuentaRetIva, QString& cuentaRetIB, QString& cuentaRetGan, QString& cuentaDescuento,
                        bool recibo) {
  
}

QString GeneraContraAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                            const QString& tcContraAsiento, const QString& tcOrigen, const QString& cpteOrigen) {
  return QString();
}

// descripcion is not cleared here, so a text from an earlier call remains.
bool EsCuentaEfectivoRetencion(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  return false;
}

bool EsCuentaCheque(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  return false;
}

bool EsCuentaTarjeta(const QString& codigoOpcional, QString& descripcion, const QString& codigo) {
  return false;
}

// codigo is not replaced by an account's main code.
bool EsCuentaBanco(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return false;
}

bool EsCuentaMedioDC(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return false;
}

bool EsCuentaMedioDB(const QString& codigoOpcional, QString& codigo, const QString& ignorado, QString& descripcion) {
  return false;
}

// Both output texts keep their earlier content; only the returned list is empty.
QString ListaCuentasMediosPago(QString& texto, QString& codigos) {
  return QString();
}

// rs is not opened, so a caller may read from it only after a true result.
bool ChequeEnCartera(const QString& banco, const QString& nroCheque, ado::Recordset& rs, const vb::Currency& importe) {
  return false;
}

bool ChequeFirmado(const QString& cuentaBanco, const QString& nroCheque) {
  return false;
}

bool ValidaNumeroChequera(const QString& banco, const QString& serie, double nroCheque, bool muestraRangos) {
  return false;
}

QString BancoDeCuenta(const vb::Variant& cuenta) {
  return QString();
}

QString CuentaDeBanco(const QString& valor, bool diferido, bool directo) {
  return QString();
}

void DigitosPlanCuentas() {
  
}

void PosicionesPlanCuentas() {
  
}

// A default Currency, the same value ChequeEnCartera in ast_Pagos.cpp compares importe with.
vb::Currency SaldoComprobante(const QString& cuenta, const QString& tc, const QString& sucursal, const QString& numero,
                              const QString& letra) {
  return vb::Currency();
}

// The three amounts are left as passed, so they mean nothing after the false.
bool ImportesLibroIVAAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                             vb::Currency& netoGravado, vb::Currency& total, vb::Currency& iva) {
  return false;
}

void ImprimeAsiento(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                    const QString& mes, const QString& nroAsiento, const vb::Variant& periodo, bool centrosCosto,
                    bool pantalla, bool angosto) {
  
}

// No process is started, and error stays as the caller left it.
bool EjecutaYEspera(const QString& lineaComando, QString& error, bool noEspera) {
  return false;
}

void AbreConShell(QString texto, bool minimizado) {
  
}

// rs is not touched and may be null.
bool ExisteComprobante(const QString& tc, const QString& sucNroLetra, ado::Recordset* rs) {
  return false;
}

}  // namespace ast
