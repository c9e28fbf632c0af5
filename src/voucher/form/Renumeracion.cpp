#include "voucher/form/Renumeracion.h"

#include <QDateTime>
#include <QRegularExpression>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "data/TransaccionScript.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace voucher {

namespace {

const QString kCRLF2 = QStringLiteral("\r\n\r\n");
const QString kCR = QStringLiteral("\r");
const QString kAviso = QStringLiteral("Aviso al operador!!!");
const QString kAvisoO = QStringLiteral("Aviso al Operador");
const QString kSinTipoRegistro = QStringLiteral(
    "No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde configuración y vuelva a "
    "intentarlo");

data::DB_Dll& Db() { return data::SesionDatos::Actual().DbDllPrincipal(); }
QString Lit(const QString& valor) { return Db().SQLValue(vb::Variant(valor)); }

// The sales and purchase families of the moves; the checked move leaves out "TKFC", "TK", "REC".
const QStringList& Ventas() {
  static const QStringList l = {"FP", "NCFP", "FC", "NC", "ND", "NP", "RM", "OT", "PR", "CB", "CBFP", "CBCT",
                                "PG", "OPG", "TKFC", "TK", "REC"};
  return l;
}
const QStringList& Compras() {
  static const QStringList l = {"FPC", "NCCP", "FCC", "NCC", "NDC", "OC", "RMC"};
  return l;
}
bool EnLista(const QString& tc, const QStringList& lista, int cuantos) {
  for (int i = 0; i < cuantos && i < lista.size(); ++i)
    if (vb::Igual(tc, lista[i])) return true;
  return false;
}

}  // namespace

QString MotorRenumera::Formato(const QString& texto, int ancho) {
  return QString::number(static_cast<qint64>(vb::Val(texto))).rightJustified(ancho, QLatin1Char('0'));
}

// What one move works with: its arguments and the values of its steps.
struct MotorRenumera::Movimiento {
  QString TC, Suc, Nro, Letra, NSuc, NNro, NLetra;
  QString destino;         // destination type
  QString condicionFecha;  // F
  bool conChequeos = false;  // ControlaNumeroOC
  bool soloDevolver = false;
  bool muestra = true;  // NROHASTA zero
  QString rutina;
  QString script;
  QString cuenta;
};

MotorRenumera::MotorRenumera() = default;

QString MotorRenumera::Campo(const QString& dataField) const { return campos_.value(dataField.toUpper()); }

void MotorRenumera::PoneCampo(const QString& dataField, const QString& texto) {
  campos_.insert(dataField.toUpper(), texto);
  Cambio();
}

void MotorRenumera::Cambio() {
  if (AlCambiar) AlCambiar();
}

// ---- lookups ------------------------------------------------------------------------------------

void MotorRenumera::AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                             const QString& Cuenta) {
  data::DB_Dll& db = Db();
  const auto manejador = [&db](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(db.TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("AsignarNumeroComprobante")));
  };
  data::CorrerPasos(
      {[&] {
         QString r, c, i, ib, cond, pv, dom;
         ModGlobal::DatosEmpresaUnidadNegocio(ModGlobal::Estado().UnidadNegocioActual, r, c, i, ib, cond, pv, dom);
         return true;
       },
       [&] {
         const QString cliente = util::TextoCampo(db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), Cuenta, QStringLiteral("IVA"),
                                                                QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false));
         Letra = ast::LetraComprobante(ModGlobal::Estado().CondicionIvaEmpresa, cliente);
         return true;
       },
       [&] {
         QString tc = TC;
         bool modifica = false;
         ast::Obtener_Nro_Comprobante(tc, Sucursal, Numero, Letra, modifica, true, QString(), QString(), false);
         return true;
       },
       [&] {
         PoneCampo(QStringLiteral("SUC_D"), Formato(Sucursal, 4));
         PoneCampo(QStringLiteral("NRO_D"), Formato(Numero, 8));
         PoneCampo(QStringLiteral("LETRA_D"), Letra.trimmed());
         return true;
       }},
      manejador);
}

QString MotorRenumera::ObtieneEQCpteCont(const QString& TC) {
  static const QStringList tipos = {"FCC", "FP", "NCC", "NDC", "PG", "FC", "NC", "ND", "CB", "CBCT"};
  const QString t = TC.trimmed();
  for (const QString& tipo : tipos)
    if (vb::Igual(t, tipo)) return ModGlobal::Cfg(QStringLiteral("EQU_") + tipo, QStringLiteral("DATOS")).trimmed();
  return QString();
}

QString MotorRenumera::ObtieneTipoRegCont(const QString& TC) {
  QString resultado;
  data::DB_Dll& db = Db();
  maestros::Paso(ModGlobal::ManejadorError(QStringLiteral("ObtieneTipoRegCont$")), [&] {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = ") + Lit(util::CodigoSQL(TC.trimmed())),
                    rs);
    resultado = maestros::HayFila(rs) ? maestros::Campo(rs, QStringLiteral("Subdiario")) : QStringLiteral("    ");
    db.CierraRecordset(rs);
  });
  return resultado;
}

namespace {

void CuentasIVA(std::int16_t CondIva, QString& CuentaIVA, QString& CuentaIVAREC, bool compras, const QString& rutina) {
  static const char* const kCompras[][2] = {{"CFI_IVARI", nullptr}, {"CFI_IVARI", "CFI_IVARI1"}, {"CFI_IVARI2", nullptr},
                                            {nullptr, nullptr},     {"CFI_IVARI3", nullptr}};
  static const char* const kVentas[][2] = {{"DFI_IVARI", nullptr}, {"DFI_IVARNI", "DFI_IVAREC"}, {"DFI_IVACF", nullptr},
                                           {"DFI_IVACF", nullptr}, {"DFI_IVARM", nullptr}};
  data::DB_Dll& db = Db();
  maestros::Paso(ModGlobal::ManejadorError(rutina), [&] {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM TA_CUENTASIVA"), rs);
    if (maestros::HayFila(rs) && CondIva >= 1 && CondIva <= 5) {
      const auto& fila = compras ? kCompras[CondIva - 1] : kVentas[CondIva - 1];
      const auto lee = [&rs](const char* c) { return c ? maestros::Campo(rs, QString::fromLatin1(c)).trimmed() : QString(); };
      CuentaIVA = lee(fila[0]);
      CuentaIVAREC = lee(fila[1]);
    }
    db.CierraRecordset(rs);
  });
}

}  // namespace

void MotorRenumera::ObtieneCuentaIVACF(std::int16_t CondIva, QString& CuentaIVA, QString& CuentaIVAREC) {
  CuentasIVA(CondIva, CuentaIVA, CuentaIVAREC, true, QStringLiteral("ObtieneCuentaIVACF"));
}

void MotorRenumera::ObtieneCuentaIVADF(std::int16_t CondIva, QString& CuentaIVA, QString& CuentaIVAREC) {
  CuentasIVA(CondIva, CuentaIVA, CuentaIVAREC, false, QStringLiteral("ObtieneCuentaIVADF"));
}

long MotorRenumera::UltimoNumeroAsiento(const vb::Variant& Mes, const vb::Variant& Periodo, const vb::Variant& Tipo_Reg) {
  long resultado = 0;
  data::DB_Dll& db = Db();
  maestros::Paso(ModGlobal::ManejadorError(QStringLiteral("UltimoNumeroAsiento")), [&] {
    const QString mes = QString::number(static_cast<qint64>(vb::Val(util::TextoCampo(Mes))));
    const QString periodo = QString::number(static_cast<qint64>(vb::Val(util::TextoCampo(Periodo))));
    const QString tipo = Tipo_Reg.IsEmpty() || Tipo_Reg.IsNull() ? QString() : util::TextoCampo(Tipo_Reg).trimmed();
    QString sql = QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM MV_ASIENTOS WHERE MES_OPERATIVO = ") + mes;
    if (!tipo.isEmpty()) {
      sql += QStringLiteral(" AND RTRIM(LTRIM(TIPO_REG)) = ") + Lit(tipo);
    } else {
      sql += QStringLiteral(" AND (RTRIM(LTRIM(TIPO_REG)) = ") + Lit(QChar(0xFF) + QStringLiteral("RS")) +
             QStringLiteral(" OR RTRIM(LTRIM(TIPO_REG)) = '')");
    }
    // The period column is a number: compared as one on every engine.
    sql += QStringLiteral(" AND PERIODO = ") + periodo;
    ado::Recordset rs;
    maestros::Abrir(db, sql, rs);
    const vb::Variant v = maestros::HayFila(rs) ? rs.Fields(QStringLiteral("NRO_ASIENTO")).Value() : vb::Variant();
    resultado = v.IsNull() || v.IsEmpty() ? 1 : vb::CLng(v) + 1;
    db.CierraRecordset(rs);
  });
  return resultado;
}

void MotorRenumera::GrabaUltimoCpte(const QString& TC, const QString& Sistema, const QString& Sucursal,
                                    const QString& Numero, const QString& Letra, bool GenerarSQL, QString& SQLCpte) {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  maestros::Paso(ModGlobal::ManejadorError(QStringLiteral("GrabaUltimoCpte")), [&] {
    const QString condicion = QStringLiteral(" WHERE CODIGO = ") + Lit(util::CodigoSQL(TC.trimmed(), 4)) +
                              QStringLiteral(" AND SISTEMA = ") + Lit(Sistema.trimmed());
    maestros::Abrir(db, QStringLiteral("SELECT * FROM V_TA_CPTE") + condicion, rs, false);
    if (!maestros::HayFila(rs)) {
      ui::Operador::Actual().MsgBox(
          QStringLiteral("Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"), ui::vbCritical,
          QStringLiteral("ATENCION"));
      return;
    }
    // Only a letter of the book is a column of it.
    const QString letra = Letra.trimmed();
    if (letra.isEmpty() || !letra.at(0).isLetter()) return;
    if (vb::Val(Sucursal) != vb::Val(maestros::Campo(rs, letra + QStringLiteral("_SUC_DEFAULT")))) return;
    const QString numero = QString::number(static_cast<qint64>(vb::Val(Numero)));
    if (GenerarSQL) {
      SQLCpte = QStringLiteral(" UPDATE V_TA_CPTE SET ") + letra + QStringLiteral("_ULTIMO_NRO = ") + numero + condicion;
      return;
    }
    rs.Fields(letra + QStringLiteral("_ULTIMO_NRO")).SetValue(vb::Variant(numero.toLongLong()));
    rs.Fields(QStringLiteral("FechaHora_Modificacion")).SetValue(vb::Variant(QDateTime::currentDateTime()));
    rs.Update();
  });
  db.CierraRecordset(rs);
}

bool MotorRenumera::nin(const vb::Variant& Valor, const std::vector<vb::Variant>& Valores) {
  try {
    for (const vb::Variant& v : Valores) {
      if (Valor.IsNumeric() && v.IsNumeric()) {
        if (vb::CDbl(Valor) == vb::CDbl(v)) return true;
      } else if (vb::Igual(vb::CStr(Valor), vb::CStr(v))) {
        return true;
      }
    }
  } catch (const std::exception&) {
    // A value without a text form matches nothing: the membership answers false, as it always has.
  }
  return false;
}

// ---- column lists -------------------------------------------------------------------------------

QString MotorRenumera::ListaColumnas(const QStringList& columnas) {
  QString lista;
  for (const QString& c : columnas)
    if (!vb::Igual(c.trimmed(), QStringLiteral("Id"))) lista += QStringLiteral("[") + c + QStringLiteral("] ,");
  if (lista.endsWith(QLatin1Char(','))) lista.chop(1);
  return lista;
}

QString MotorRenumera::Reemplaza(const QString& lista, const QString& nombre, const QString& valor) {
  QString r = lista;
  const qsizetype i = r.indexOf(nombre, 0, Qt::CaseInsensitive);
  if (i >= 0) r.replace(i, nombre.size(), valor);
  return r;
}

// The columns of a table from a result without rows.
QString MotorRenumera::Columnas(const QString& tabla, bool* ok) {
  QStringList nombres;
  data::DB_Dll& db = Db();
  *ok = maestros::Paso(ModGlobal::ManejadorError(QStringLiteral("GeneraFacturaEnBaseAOtra")), [&] {
    nombres.clear();
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1 = 0"), rs);
    for (int i = 0; i < rs.Fields().Count(); ++i) nombres << rs.Fields().Item(i).Name();
    db.CierraRecordset(rs);
  });
  return ListaColumnas(nombres);
}

// ---- the move -----------------------------------------------------------------------------------

bool MotorRenumera::GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro,
                                              const QString& Letra, const QString& Nvo_Suc, const QString& Nvo_Nro,
                                              const QString& Nvo_Letra, bool SoloDevolverSentencia, QString& SentenciaSQL) {
  Movimiento m;
  m.TC = TC, m.Suc = Suc, m.Nro = Nro, m.Letra = Letra, m.NSuc = Nvo_Suc, m.NNro = Nvo_Nro, m.NLetra = Nvo_Letra;
  m.soloDevolver = SoloDevolverSentencia;
  m.rutina = QStringLiteral("GeneraFacturaEnBaseAOtra");
  const QString desde = Campo(QStringLiteral("FH_DESDE")), hasta = Campo(QStringLiteral("FH_HASTA"));
  if (!desde.trimmed().isEmpty() && !hasta.trimmed().isEmpty()) {
    m.condicionFecha = QStringLiteral(" AND (FECHA>=") + Lit(desde.trimmed()) + QStringLiteral(" AND FECHA<=") +
                       Lit(hasta.trimmed()) + QStringLiteral(") ");
  } else if (!desde.trimmed().isEmpty()) {
    m.condicionFecha = QStringLiteral(" AND (FECHA>=") + Lit(desde.trimmed()) + QStringLiteral(") ");
  } else if (!hasta.trimmed().isEmpty()) {
    m.condicionFecha = QStringLiteral(" AND (FECHA<=") + Lit(hasta) + QStringLiteral(") ");
  }
  const bool ok = Mueve(m);
  if (SoloDevolverSentencia && !m.script.isEmpty()) SentenciaSQL = m.script;
  return ok;
}

bool MotorRenumera::ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                     const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra) {
  Movimiento m;
  // The type as the operator gave it, trimmed once for every step.
  m.TC = TC.trimmed(), m.Suc = Suc, m.Nro = Nro, m.Letra = Letra, m.NSuc = Nvo_Suc, m.NNro = Nvo_Nro, m.NLetra = Nvo_Letra;
  m.conChequeos = true;
  m.rutina = QStringLiteral("ControlaNumeroOC");
  return Mueve(m);
}

bool MotorRenumera::Mueve(Movimiento& m) {
  data::DB_Dll& db = Db();
  ui::Operador& op = ui::Operador::Actual();
  m.muestra = vb::Val(Campo(QStringLiteral("NROHASTA"))) == 0;
  const auto rechaza = [&](const QString& texto, const QString& titulo) {
    if (m.muestra) op.MsgBox(texto, ui::vbCritical, titulo);
    return false;
  };
  const data::Manejador manejador = ModGlobal::ManejadorError(m.rutina);
  // A read under the routine's error handler; false when the operator left.
  const auto lee = [&](const QString& sql, const std::function<void(ado::Recordset&)>& usa) {
    return maestros::Paso(manejador, [&] {
      ado::Recordset rs;
      maestros::Abrir(db, sql, rs);
      usa(rs);
      db.CierraRecordset(rs);
    });
  };
  const auto hay = [&](const QString& sql, bool& existe) {
    return lee(sql, [&](ado::Recordset& rs) { existe = maestros::HayFila(rs); });
  };
  const QString S = Lit(m.Suc + m.Nro + m.Letra), N = Lit(m.NSuc + m.NNro + m.NLetra);
  const QString claveAsiento = QStringLiteral(" AND SUCURSAL = ") + Lit(m.Suc) + QStringLiteral(" AND NUMERO = ") + Lit(m.Nro) +
                               QStringLiteral(" AND LETRA = ") + Lit(m.Letra);
  const QString& F = m.condicionFecha;

  // 1-2. The date range.
  if (!F.trimmed().isEmpty()) {
    bool existe = false;
    if (!hay(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ") + Lit(m.TC) + claveAsiento + F, existe)) return false;
    if (existe && !hay(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ") + Lit(m.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                           S + F,
                       existe))
      return false;
    if (!existe) {
      op.MsgBox(QStringLiteral("No existe el comprobante en el rango de fechas informado."), ui::vbCritical, kAvisoO);
      return false;
    }
  }
  // 3. The destination type and the progress line.
  m.destino = Campo(QStringLiteral("TC_D"));
  if (m.destino.trimmed().isEmpty()) m.destino = Campo(QStringLiteral("TC"));
  if (m.destino.trimmed().isEmpty()) m.destino = m.TC;
  m.destino = m.destino.trimmed();
  const QString D = Lit(m.destino);
  LblMensaje = QStringLiteral("Generando : ") + m.destino + QStringLiteral(" ") + m.NSuc + QStringLiteral("-") + m.NNro +
               QStringLiteral("-") + m.NLetra;
  Cambio();
  // 4. Required texts (and, with the checks, numbers other than zero and the same letter).
  if (nin(vb::Variant(QString()), {vb::Variant(m.TC), vb::Variant(m.Suc), vb::Variant(m.Nro), vb::Variant(m.Letra),
                                   vb::Variant(m.NSuc), vb::Variant(m.NNro), vb::Variant(m.NLetra)}))
    return rechaza(QStringLiteral("Debe informar un campo. NO PUEDE CONTINUAR!!!"), kAviso);
  if (m.conChequeos &&
      nin(vb::Variant(0), {vb::Variant(vb::Val(m.Suc)), vb::Variant(vb::Val(m.Nro)), vb::Variant(vb::Val(m.NSuc)),
                           vb::Variant(vb::Val(m.NNro))}))
    return rechaza(QStringLiteral("EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"), kAviso);
  ui::DoEvents();
  if (m.conChequeos && !vb::Igual(m.Letra, m.NLetra))
    return rechaza(QStringLiteral("La letra Origen y destino deben ser Iguales"), kAviso);

  // 5. The new key must be free.
  const QString tipo = m.TC.trimmed();
  const int nVentas = m.conChequeos ? 14 : 17;
  const bool ventas = EnLista(tipo, Ventas(), nVentas), compras = EnLista(tipo, Compras(), 7);
  {
    bool existe = false;
    QString sql;
    if (ventas || compras) {
      sql = QStringLiteral("SELECT TOP 1 * FROM ") + (ventas ? QStringLiteral("V_MV_CPTE") : QStringLiteral("C_MV_CPTE")) +
            QStringLiteral(" WHERE TC = ") + D + QStringLiteral(" AND IDCOMPROBANTE = ") + N;
    } else {
      sql = QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS WHERE TC = ") + D + QStringLiteral(" AND SUCURSAL = ") + Lit(m.NSuc) +
            QStringLiteral(" AND NUMERO = ") + Lit(m.NNro) + QStringLiteral(" AND LETRA = ") + Lit(m.NLetra);
    }
    if (!hay(sql, existe)) return false;
    if (existe) {
      return rechaza(ventas && !m.conChequeos ? QStringLiteral("EL NUEVO COMPROBANTE ") + m.destino + QStringLiteral(" ") +
                                                    m.NSuc + m.NNro + m.NLetra + QStringLiteral(" YA EXISTE!!!")
                                              : QStringLiteral("EL NUEVO COMPROBANTE YA EXISTE!!!"),
                     kAviso);
    }
  }

  // 6. The source must exist.
  QString cabecera = QStringLiteral("V_MV_CPTE"), insumos = QStringLiteral("V_mv_CpteInsumos"),
          tareas = QStringLiteral("V_mv_CpteTareas"), observ = QStringLiteral("V_MV_CPTE_OBSERV");
  if (compras) {
    cabecera = QStringLiteral("C_MV_CPTE"), insumos = QStringLiteral("C_mv_CpteInsumos"),
    tareas = QStringLiteral("C_mv_CpteTareas"), observ = QStringLiteral("C_MV_CPTE_OBSERV");
  }
  bool soloAsiento = false, encontrada = false;
  QString periodo, mes;
  const auto tomaFila = [&](ado::Recordset& rs) {
    if (!maestros::HayFila(rs)) return;
    encontrada = true;
    const vb::Variant fecha = rs.Fields(QStringLiteral("fecha")).Value();
    if (!fecha.IsNull() && !fecha.IsEmpty()) {
      const QDate d = vb::CVDate(fecha).ToDateTime().date();
      periodo = QString::number(ModGlobal::ObtienePeriodo(d.toString(QStringLiteral("dd/MM/yyyy"))));
      mes = QString::number(d.month());
    }
    if (!m.conChequeos) m.cuenta = maestros::Campo(rs, QStringLiteral("Cuenta"));
  };
  const QString leeAsiento = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ") + Lit(m.TC) + claveAsiento;
  if (ventas || compras) {
    if (!lee(QStringLiteral("SELECT TOP 1 * FROM ") + cabecera + QStringLiteral(" WHERE TC = ") + Lit(m.TC) +
                 QStringLiteral(" AND IDCOMPROBANTE = ") + S,
             tomaFila))
      return false;
    if (!encontrada) {
      soloAsiento = true;
      if (!lee(leeAsiento, tomaFila)) return false;
      if (!encontrada) return rechaza(QStringLiteral("El Comprobante de Origen no Existe!!!"), kAviso);
    }
  } else {
    if (!lee(leeAsiento, tomaFila)) return false;
    if (!encontrada) {
      if (m.conChequeos) return rechaza(QStringLiteral("El Comprobante de Origen no Existe!!!"), kAviso);
      periodo = QStringLiteral("NO");
    }
  }
  // 7. Register type.
  const QString tipoRegistro = ObtieneTipoRegCont(ObtieneEQCpteCont(m.TC));
  if (tipoRegistro.isEmpty()) return rechaza(kSinTipoRegistro, kAvisoO);
  // 8-9. The new entry number and the journal's columns.
  if (periodo == QLatin1String("NO")) return false;
  const long asiento = UltimoNumeroAsiento(vb::Variant(mes), vb::Variant(periodo), vb::Variant(tipoRegistro));
  bool ok = true;
  const QString listaAsiento = Columnas(QStringLiteral("MV_ASIENTOS"), &ok).trimmed();
  if (!ok) return false;
  // 10. The tables' columns.
  QString lCab, lIns, lTar, lObs;
  if (!soloAsiento) {
    lCab = Columnas(cabecera, &ok);
    if (ok) lIns = Columnas(insumos, &ok);
    if (ok) lTar = Columnas(tareas, &ok);
    if (ok) lObs = Columnas(observ, &ok);
  }
  const QString lSto = ok ? Columnas(QStringLiteral("V_MV_STOCK"), &ok) : QString();
  if (!ok) return false;

  // 11-13. The script.
  const QString Ts = Lit(util::CodigoSQL(tipo));
  const QString Ts4 = Lit(util::CodigoSQL(tipo, 4));
  const QString deFuente = QStringLiteral(" WHERE IDCOMPROBANTE = ") + S + QStringLiteral(" AND TC = ") + Ts;
  const auto copia = [&](const QString& tabla, const QString& lista, bool esCabecera, const QString& extra) {
    QString l = lista;
    l = Reemplaza(l, QStringLiteral("[IDCOMPROBANTE]"), N);
    if (esCabecera) {
      // The header keeps its annulment: an annulled voucher stays annulled under its new key.
      l = Reemplaza(l, QStringLiteral("[SUCURSAL]"), Lit(m.NSuc));
      l = Reemplaza(l, QStringLiteral("[NUMERO]"), Lit(m.NNro));
      l = Reemplaza(l, QStringLiteral("[LETRA]"), Lit(m.NLetra));
    }
    l = Reemplaza(l, QStringLiteral("[TC]"), D);
    return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + l +
           QStringLiteral(" FROM ") + tabla + deFuente + extra + kCRLF2;
  };
  QString script;
  const bool completo = ventas || compras;
  if (completo) {
    if (!soloAsiento) {
      script += copia(cabecera, lCab, true, F);
      script += copia(tareas, lTar, false, QString());
      script += copia(insumos, lIns, false, QString());
      // The sources' shares of its merged lines go with them.
      if (ventas) {
        script += QStringLiteral("UPDATE V_MV_CPTEINSUMOS_ORIGENES SET TC = ") + D + QStringLiteral(", IDCOMPROBANTE = ") + N +
                  QStringLiteral(" WHERE TC = ") + Ts + QStringLiteral(" AND IDCOMPROBANTE = ") + S + kCRLF2;
      }
      // Every observation row of the voucher moves with it.
      script += copia(observ, lObs, false, QString());
    }
    script += copia(QStringLiteral("V_MV_STOCK"), lSto, false, F);
    script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO = ") + Lit(m.NNro) + QStringLiteral(", LETRA = ") + Lit(m.NLetra) +
              QStringLiteral(", SUCURSAL = ") + Lit(m.NSuc) + QStringLiteral(", TC = ") + D + QStringLiteral(", IDCOMPROBANTE = ") + N +
              QStringLiteral(" WHERE TC = ") + Lit(m.TC) + claveAsiento + kCRLF2;
    script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO_ORIGEN = ") + Lit(m.NNro) + QStringLiteral(", LETRA_ORIGEN = ") +
              Lit(m.NLetra) + QStringLiteral(", SUCURSAL_ORIGEN = ") + Lit(m.NSuc) + QStringLiteral(", TCO_ORIGEN = ") + D +
              QStringLiteral(", IDCOMPROBANTE_ORIGEN = ") + N + QStringLiteral(" WHERE TCO_ORIGEN = ") + Lit(m.TC) +
              QStringLiteral(" AND SUCURSAL_ORIGEN = ") + Lit(m.Suc) + QStringLiteral(" AND NUMERO_ORIGEN = ") + Lit(m.Nro) +
              QStringLiteral(" AND LETRA_ORIGEN = ") + Lit(m.Letra) + kCRLF2;
    // The lines of other vouchers (and their shares) that took from it name it by its new key, so
    // that what it still owes follows it.
    if (ventas) {
      for (const char* tabla : {"V_MV_CPTEINSUMOS", "V_MV_CPTEINSUMOS_ORIGENES"}) {
        script += QStringLiteral("UPDATE ") + QLatin1String(tabla) + QStringLiteral(" SET TC_ORIGEN = ") +
                  Lit(util::CodigoSQL(m.destino, 4)) + QStringLiteral(", IDCOMPROBANTEORIGEN = ") + N +
                  QStringLiteral(" WHERE TC_ORIGEN = ") + Ts4 + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") + S + kCRLF2;
      }
    }
  }
  // The journal copy: one statement per sequence number, every row under the one new entry.
  {
    const QString claveFuente = QStringLiteral(" WHERE TC = ") + Ts4 + claveAsiento;
    long maximo = 0;
    if (!lee(QStringLiteral("SELECT MAX(SECUENCIA) AS SECUENCIA FROM MV_ASIENTOS") + claveFuente + F,
             [&](ado::Recordset& rs) {
               const vb::Variant v = maestros::HayFila(rs) ? rs.Fields(QStringLiteral("SECUENCIA")).Value() : vb::Variant();
               maximo = v.IsNull() || v.IsEmpty() ? 0 : vb::CLng(v);
             }))
      return false;
    const bool sinLiva = EnLista(m.destino, {"FP", "FPC", "NCP", "NCCP"}, 4);
    for (long i = 1; i <= maximo; ++i) {
      QString l = listaAsiento;
      l = Reemplaza(l, QStringLiteral("[TC]"), D);
      l = Reemplaza(l, QStringLiteral("[Sucursal]"), Lit(m.NSuc));
      l = Reemplaza(l, QStringLiteral("[Numero]"), Lit(m.NNro));
      l = Reemplaza(l, QStringLiteral("[Letra]"), Lit(m.NLetra));
      l = Reemplaza(l, QStringLiteral("[NUMERO ASIENTO]"), QString::number(asiento));
      if (sinLiva) l = Reemplaza(l, QStringLiteral("[LIVA_TIPO]"), QStringLiteral("NULL"));
      script += QStringLiteral("INSERT INTO MV_ASIENTOS (") + listaAsiento + QStringLiteral(") SELECT ") + l +
                QStringLiteral(" FROM MV_ASIENTOS") + claveFuente + QStringLiteral(" and secuencia = ") + QString::number(i) + F +
                kCRLF2;
    }
  }
  script += kCR + kCR + kCR;
  const QString deOrigen = QStringLiteral(" WHERE IDCOMPROBANTE = ") + S + QStringLiteral(" AND TC = ") + Lit(m.TC);
  if (completo) {
    script += kCR + QStringLiteral("DELETE V_MV_STOCK") + deOrigen + F + QStringLiteral("\r\n");
    script += kCR + QStringLiteral("DELETE ") + insumos + deOrigen + QStringLiteral("\r\n");
    script += kCR + QStringLiteral("DELETE ") + tareas + deOrigen + QStringLiteral("\r\n");
    script += kCR + QStringLiteral("DELETE ") + observ + deOrigen + QStringLiteral("\r\n");
    script += kCR + QStringLiteral("DELETE ") + cabecera + deOrigen + F + QStringLiteral("\r\n");
  }
  // The old entry's cost-centre split goes with its lines to the new entry number (the copied lines
  // keep the entry's period, month and register), before the old lines go.
  const QString asientoFuente = QStringLiteral("SUCURSAL = ") + Lit(m.Suc) + QStringLiteral(" AND NUMERO = ") + Lit(m.Nro) +
                                QStringLiteral(" AND LETRA = ") + Lit(m.Letra) + QStringLiteral(" AND TC = ") + Lit(m.TC) + F;
  script += kCR + QStringLiteral("UPDATE MV_ASIENTOSCCOSTO SET [NUMERO ASIENTO] = ") + QString::number(asiento) +
            QStringLiteral(" WHERE ") + ast::DondeRepartoDelAsiento(asientoFuente) + QStringLiteral("\r\n");
  script += kCR + QStringLiteral("DELETE MV_ASIENTOS WHERE ") + asientoFuente;
  // 14. The transaction's head.
  m.script = QStringLiteral(" BEGIN TRANSACTION ") + kCR + kCR + script;
  if (m.soloDevolver) return false;

  // 15. The run: the first error rolls everything back.
  data::TransaccionScript transaccion(db);
  data::TransaccionScript::Resultado r = transaccion.Inicia(m.script);
  if (r.ok) r = transaccion.Confirma();
  if (!r.ok) transaccion.Deshace();
  const QString texto = QStringLiteral("RENUMERA ") + m.TC + QStringLiteral(" ") + m.Suc + m.Nro + m.Letra + QStringLiteral(" X ") +
                        m.destino + QStringLiteral(" ") + m.NSuc + m.NNro + m.NLetra;
  if (!m.conChequeos) {
    data::IgnoraErrores([&] {  // the action row is a record of the outcome, written after it; its failure changes nothing
      ModGlobal::InsertaAccionCpte(m.TC, m.Suc + m.Nro + m.Letra, QString(), false, false, false,
                                   texto + (r.ok ? QStringLiteral(" CORRECTO") : QStringLiteral(" ERROR")), m.cuenta, !r.ok);
    });
  }
  if (!r.ok) {
    op.MsgBox(r.descripcion, ui::vbOKOnly);
    return false;
  }
  // 16.
  LblMensaje = QStringLiteral("Se Ha generado el Comprobante Nro : ") + m.NSuc + QStringLiteral("-") + m.NNro + QStringLiteral("-") +
               m.NLetra;
  Cambio();
  return true;
}

// ---- the window's run ---------------------------------------------------------------------------

void MotorRenumera::Command1_Click() {
  if (enCurso_) return;
  enCurso_ = true;
  Cambio();
  const auto mueve = [this] {
    QString sql;
    GeneraFacturaEnBaseAOtra(Campo(QStringLiteral("TC")), Formato(Campo(QStringLiteral("SUC")), 4),
                             Formato(Campo(QStringLiteral("NRO")), 8), Campo(QStringLiteral("LETRA")),
                             Formato(Campo(QStringLiteral("SUC_D")), 4), Formato(Campo(QStringLiteral("NRO_D")), 8),
                             Campo(QStringLiteral("LETRA_D")), false, sql);
  };
  const qint64 desde = static_cast<qint64>(vb::Val(Campo(QStringLiteral("NRO"))));
  const qint64 hasta = static_cast<qint64>(vb::Val(Campo(QStringLiteral("NROHASTA"))));
  qint64 destino = static_cast<qint64>(vb::Val(Campo(QStringLiteral("NRO_D"))));
  ui::Operador& op = ui::Operador::Actual();
  if (hasta <= 0) {
    mueve();
    if (EsProgramaRenumeracion && EsProgramaRenumeracion())
      op.MsgBox(QStringLiteral("PROCESO FINALIZADO"), ui::vbOKOnly, ModGlobal::NombreEjecutable());
  } else {
    for (qint64 n = desde; n <= hasta; ++n, ++destino) {
      PoneCampo(QStringLiteral("NRO"), QString::number(n));
      PoneCampo(QStringLiteral("NRO_D"), QString::number(destino));
      ui::DoEvents();
      if (vb::Igual(Campo(QStringLiteral("TC")), QStringLiteral("OC")) && Finalizada) {
        RepuntaStockOC();
      } else {
        mueve();
      }
    }
    op.MsgBox(QStringLiteral("PROCESO FINALIZADO"), ui::vbOKOnly, ModGlobal::NombreEjecutable());
  }
  enCurso_ = false;
  Cambio();
}

// Renumbered purchase orders got their number with its first three digits made zeros: the stock
// receipts that still name the old number follow it.
bool MotorRenumera::RepuntaStockOC() {
  data::DB_Dll& db = Db();
  PoneCampo(QStringLiteral("NRO"), Formato(Campo(QStringLiteral("NRO")), 8));
  PoneCampo(QStringLiteral("NRO_D"), QStringLiteral("000") + Campo(QStringLiteral("NRO")).mid(3));
  const QString suc = Formato(Campo(QStringLiteral("SUC")), 4), letra = Campo(QStringLiteral("LETRA"));
  const QString viejo = suc + Formato(Campo(QStringLiteral("NRO")), 8) + letra;
  const QString nuevo = suc + Formato(Campo(QStringLiteral("NRO_D")), 8) + letra;
  const QString tipo = Campo(QStringLiteral("TC"));
  bool hay = false;
  const data::Manejador manejador = ModGlobal::ManejadorError(QStringLiteral("Command1_Click"));
  const auto existe = [&](const QString& sql) {
    hay = false;
    return maestros::Paso(manejador, [&] {
      ado::Recordset rs;
      maestros::Abrir(db, sql, rs);
      hay = maestros::HayFila(rs);
      db.CierraRecordset(rs);
    });
  };
  const QString recepciones = QStringLiteral(" WHERE TC = 'IR' AND TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN = ") + Lit(viejo);
  if (!existe(QStringLiteral("SELECT TC, TC_ORIGEN, IDCOMPROBANTE_ORIGEN FROM V_MV_STOCK") + recepciones +
              QStringLiteral(" GROUP BY TC, TC_ORIGEN, IDCOMPROBANTE_ORIGEN")) ||
      !hay)
    return false;
  const auto orden = [&](const QString& id) {
    return QStringLiteral("SELECT TOP 1 * FROM C_MV_CPTE WHERE TC = ") + Lit(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id);
  };
  lbl01[0] = QStringLiteral("Busca C_mv_cpte: ") + viejo;
  Cambio();
  if (!existe(orden(viejo)) || hay) return false;
  lbl01[1] = QStringLiteral("Busca C_mv_cpte: ") + nuevo;
  Cambio();
  if (!existe(orden(nuevo)) || !hay) return false;
  lbl01[2] = QStringLiteral("Renumera stock: ") + viejo + QStringLiteral(" por ") + nuevo;
  Cambio();
  db.EjecutaConsultaSQL(QStringLiteral("UPDATE V_MV_STOCK SET IDCOMPROBANTE_ORIGEN = ") + Lit(nuevo) + recepciones);
  if (db.gCnn.Errors().Count() == 0) {
    lbl01[3] = QStringLiteral("Renumerado ") + viejo + QStringLiteral(" por ") + nuevo;
    Cambio();
    return true;
  }
  ui::Operador::Actual().MsgBox(db.gCnn.Errors().Item(0).Description(), ui::vbOKOnly, ModGlobal::NombreEjecutable());
  return false;
}

}  // namespace voucher
