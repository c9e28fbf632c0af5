#include "printing/recibos/IMP_Recibos.h"

#include <functional>
#include <map>
#include <optional>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "printing/PasosImpresion.h"
#include "printing/printdata/ImporteEnLetras.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace IMP_Recibos {

namespace {

const QString kRutina = QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza");
const QString kMonedaLocal = QStringLiteral("   1");

QString Texto(ado::Recordset& rs, const QString& campo) { return util::TextoCampo(rs.Fields(campo)); }
vb::Currency Importe(ado::Recordset& rs, const QString& campo) { return util::TextoAImporte(Texto(rs, campo)); }
bool HayFila(const ado::Recordset& rs) { return rs.State() != 0 && !rs.Eof(); }

// "########0.00": two decimals, half away from zero, no grouping, the regional separator.
QString Patron(const vb::Currency& importe) { return vb::Format(vb::Variant(importe), QStringLiteral("########0.00")); }
// Amount text A of the formulas: two decimals and thousands separators.
QString TextoA(const vb::Currency& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(util::TextoCampo(vb::Variant(importe)), vb::Variant(2), 1));
}
// An amount text of a line at the configured decimals, no separators.
QString TextoLinea(const QString& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(importe, vb::Variant(ModGlobal::kDecimalesConfigurados), 0));
}

QString TipoPropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isLetter()) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      inicio = c.isSpace();
    }
  }
  return r;
}

// One print row as the builder fills it; an unset column stays NULL.
struct Fila {
  std::map<int, std::optional<QString>> columnas;
  void Pone(int n, const QString& v) { columnas[n] = v; }
  void PoneNulo(int n) { columnas[n] = std::nullopt; }
  QString Lee(int n) const {
    const auto it = columnas.find(n);
    return it == columnas.end() || !it->second ? QString() : *it->second;
  }
};

class Recibo {
 public:
  Recibo(const QString& tc, const QString& suc, const QString& nro, const QString& letra, const QString& cuenta,
         QStringList& formulas, int copias, int items)
      : TC(tc), Sucursal(suc), Numero(nro), Letra(letra), Cuenta(cuenta), Formulas(formulas), Copias(copias),
        Items(items), db(ModGlobal::Estado().DbDllPrincipal()) {}

  void Genera();

 private:
  // Runs one statement under the routine's error rule.
  void Paso(const std::function<void()>& f) { printing::PasoImpresion(kRutina, f); }
  QString Lit(const QString& v) const { return db.SQLValue(vb::Variant(v)); }
  void Abre(ado::Recordset& rs, const QString& sql) {
    if (rs.State() != 0) rs.Close();
    rs.Open(sql, db.gCnn, ado::adOpenStatic, ado::adLockReadOnly);
  }
  QString CondicionCuenta() const {
    const QString c = vb::Trim(Cuenta);
    return c.isEmpty() ? QString() : QStringLiteral(" AND CUENTA = ") + Lit(c);
  }
  void Inserta(const Fila& f, const QString& tipo);
  void LadoAplicado(Fila& f);
  void CargaLineaValores(Fila& f);
  bool EsCobranza() const { return vb::IgualAAlgunoSinBlancos(TC, {"CB", "CBFP"}); }
  bool EsPago() const { return vb::IgualAAlgunoSinBlancos(TC, {"PG", "OPG", "PGFP"}); }
  vb::Currency Signado(const vb::Currency& importe, const QString& debeHaber) const {
    if ((EsCobranza() && vb::IgualSinBlancos(debeHaber, "H")) || (EsPago() && vb::IgualSinBlancos(debeHaber, "D"))) return -importe;
    return importe;
  }
  void ValorEnMoneda(Fila& f);
  void SegundaPasada();
  void Relleno();
  void CopiasRecibo();
  void ImportesCabecera();
  void AgregaFormulas();

  const QString TC, Sucursal, Numero, Letra, Cuenta;
  QStringList& Formulas;
  const int Copias, Items;
  data::DB_Dll& db;

  QString tc4, id, usuario;
  bool cuitLibrador = false;
  QString cuentaDescuento, concepto;
  vb::Currency totCpte, totAplicado, totSaldo, totMP, retGan, retIVA, retOtras, retIIBB, retSUSS, descuentos;
  ado::Recordset apl, asi;
  int cuentaApl = 0, cuentaAsi = 0;
  bool diarioConduce = false;
  bool propia = false;
  QString descripcion;
};

void Recibo::Inserta(const Fila& f, const QString& tipo) {
  QString campos = QStringLiteral("USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO");
  QString valores = Lit(usuario) + QStringLiteral(", ") + Lit(TC) + QStringLiteral(", ") + Lit(id) +
                    QStringLiteral(", 0, ") + Lit(tipo);
  for (const auto& [n, v] : f.columnas) {
    campos += QStringLiteral(", COLUMNA") + QString::number(n);
    valores += QStringLiteral(", ") + (v ? Lit(*v) : QStringLiteral("NULL"));
  }
  db.gCnn.Execute(QStringLiteral("INSERT INTO AUX_MV_CPTE (") + campos + QStringLiteral(") VALUES (") + valores +
                  QLatin1Char(')'));
}

void Recibo::LadoAplicado(Fila& f) {
  const QString tco = Texto(apl, QStringLiteral("TCO_ORIGEN"));
  const QString s = Texto(apl, QStringLiteral("SUCURSAL_ORIGEN"));
  const QString n = Texto(apl, QStringLiteral("NUMERO_ORIGEN"));
  const QString l = Texto(apl, QStringLiteral("LETRA_ORIGEN"));
  Paso([&] { f.Pone(2, tco + QLatin1Char('-') + s + n + l); });
  const QString k = Lit(util::AjustaAncho(vb::Trim(tco), 4));
  const QString cond = CondicionCuenta();
  ado::Recordset rs;
  bool hallado = false;
  bool diario = false;
  Paso([&] {
    QString tabla = QStringLiteral("V_MV_CPTE");
    if (!diarioConduce) {
      const QString sistema = util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_CPTE"), vb::Trim(tco),
                                                             QStringLiteral("SISTEMA"), QStringLiteral("Codigo"),
                                                             vb::Variant(8), QString(), true, false));
      if (vb::IgualSinBlancos(sistema, "COMPRAS")) tabla = QStringLiteral("C_MV_CPTE");
    }
    Abre(rs, QStringLiteral("SELECT FECHA, IMPORTE FROM ") + tabla + QStringLiteral(" WHERE TC = ") + k +
                 QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(s + n + l) + cond);
    hallado = HayFila(rs);
  });
  if (!hallado) {
    Paso([&] {
      if (diarioConduce) {
        Abre(rs, QStringLiteral("SELECT FECHA, CABIMPORTE, FECHASUBDIARIO FROM MV_ASIENTOS WHERE TC = ") + k +
                     QStringLiteral(" AND SUCURSAL = ") + Lit(s) + QStringLiteral(" AND NUMERO = ") + Lit(n) +
                     QStringLiteral(" AND LETRA = ") + Lit(l) + cond);
      } else {
        Abre(rs, QStringLiteral("SELECT FECHA, IMPORTE FROM MV_ASIENTOS WHERE TC = ") + k +
                     QStringLiteral(" AND SUCURSAL + NUMERO + LETRA = ") + Lit(s + n + l) + cond);
      }
      diario = true;
    });
  }
  // A voucher in neither its table nor the journal has no date or amount to print.
  if (HayFila(rs)) {
    Paso([&] {
      QString fecha = Texto(rs, QStringLiteral("FECHA"));
      if (diario && diarioConduce && !rs.Fields(QStringLiteral("FECHASUBDIARIO")).Value().IsNull())
        fecha = Texto(rs, QStringLiteral("FECHASUBDIARIO"));
      f.Pone(1, fecha);
    });
    Paso([&] {
      f.Pone(9, TextoLinea(Texto(rs, diario && diarioConduce ? QStringLiteral("CABIMPORTE") : QStringLiteral("IMPORTE"))));
    });
  }
  Paso([&] {
    Abre(rs, QStringLiteral("SELECT SALDO FROM VE_SALDOAPLICACION WHERE TCO_ORIGEN = ") + k +
                 QStringLiteral(" AND SUCURSAL_ORIGEN = ") + Lit(s) + QStringLiteral(" AND NUMERO_ORIGEN = ") + Lit(n) +
                 QStringLiteral(" AND LETRA_ORIGEN = ") + Lit(l) + cond);
    f.Pone(11, HayFila(rs) ? TextoLinea(Texto(rs, QStringLiteral("SALDO"))) : QStringLiteral("0"));
  });
  Paso([&] { f.Pone(3, TextoLinea(Texto(apl, QStringLiteral("IMPORTE")))); });
}

// COLUMNA10, 12, 13 and, for a foreign currency, COLUMNA6 of a cash or "DC" line.
void Recibo::ValorEnMoneda(Fila& f) {
  Paso([&] { f.Pone(10, Texto(asi, QStringLiteral("MONEDA"))); });
  Paso([&] { f.Pone(12, Texto(asi, QStringLiteral("COTIZACION"))); });
  Paso([&] {
    const QString importe = Texto(asi, QStringLiteral("IMPORTE"));
    if (util::TextoAImporte(Texto(asi, QStringLiteral("MONEDA"))) > vb::Currency(1)) {
      const double cotizacion = util::TextoANumero(Texto(asi, QStringLiteral("COTIZACION")));
      // A rate of 0 gives no quantity: both columns stay empty and the line is otherwise complete.
      if (cotizacion == 0) return;
      const QString cantidad = util::TextoCampo(vb::Variant(util::TextoANumero(importe) / cotizacion));
      f.Pone(13, cantidad);
      f.Pone(6, QStringLiteral("Cotiz: ") + Texto(asi, QStringLiteral("COTIZACION")) + QStringLiteral(" Cant: ") +
                    cantidad);
    } else {
      f.Pone(13, importe);
    }
  });
}

void Recibo::CargaLineaValores(Fila& f) {
  while (HayFila(asi)) {
    QString cuentaAsi;
    Paso([&] { cuentaAsi = Texto(asi, QStringLiteral("CUENTA")); });
    // Preparation.
    Paso([&] {
      const QString c = vb::Trim(Cuenta);
      propia = false;
      if (!c.isEmpty()) {
        const bool aplPropia =
            HayFila(apl) && vb::IgualSinBlancos(Texto(apl, QStringLiteral("CUENTA")), c) && vb::IgualSinBlancos(cuentaAsi, c);
        QString d;
        propia = aplPropia || (ast::EsCuentaEfectivoRetencion(QString(), d, cuentaAsi) && vb::IgualSinBlancos(cuentaAsi, c));
      }
    });
    Paso([&] {
      if (!propia && !cuentaDescuento.isEmpty() && vb::IgualSinBlancos(cuentaDescuento, Cuenta))
        cuentaDescuento.clear();
    });
    Paso([&] {
      if (vb::Trim(concepto).isEmpty()) concepto = vb::Trim(Texto(asi, QStringLiteral("DETALLE")));
    });
    vb::Currency importe;
    QString debeHaber;
    Paso([&] { importe = Importe(asi, QStringLiteral("IMPORTE")); });
    Paso([&] { debeHaber = Texto(asi, QStringLiteral("DEBE-HABER")); });

    int clase = 0;
    Paso([&] {
      if (!EsCuentaRetencionOtra(cuentaAsi).isEmpty()) clase = 1;
      else if (!EsCuentaRetencionIVA(cuentaAsi).isEmpty()) clase = 2;
      else if (!EsCuentaRetencionIIBB(cuentaAsi).isEmpty()) clase = 3;
      else if (!EsCuentaRetencionGanancias(cuentaAsi).isEmpty()) clase = 4;
      else if (!vb::Trim(cuentaAsi).isEmpty() && vb::IgualSinBlancos(cuentaAsi, cuentaDescuento))
        clase = 5;
      else if (!propia && ast::EsCuentaEfectivoRetencion(QString(), descripcion, cuentaAsi)) clase = 6;
      else {
        QString d, cod = cuentaAsi;
        if (ast::EsCuentaCheque(QString(), descripcion, cuentaAsi) ||
            ast::EsCuentaBanco(QString(), cod, QString(), descripcion) ||
            (!propia && ast::EsCuentaMedioDB(QString(), cod = cuentaAsi, QString(), descripcion)))
          clase = 7;
        else if (!propia && ast::EsCuentaTarjeta(QString(), descripcion, cuentaAsi)) clase = 8;
        else if (!propia && ast::EsCuentaMedioDC(QString(), cod = cuentaAsi, QString(), descripcion)) clase = 9;
      }
    });

    switch (clase) {
      case 1: {
        bool suss = false;
        Paso([&] { suss = vb::IgualSinBlancos(ModGlobal::Cfg(QStringLiteral("CTA_RET_OTRA_") + vb::Trim(cuentaAsi)), "SU"); });
        (suss ? retSUSS : retOtras) += importe;
        return;
      }
      case 2: retIVA += importe; return;
      case 3: retIIBB += importe; return;
      case 4: retGan += importe; return;
      case 5: descuentos += importe; return;
      case 6:
      case 9: {
        Paso([&] { f.Pone(4, vb::Trim(descripcion)); });
        const vb::Currency signado = Signado(importe, debeHaber);
        Paso([&] { f.Pone(8, Patron(signado)); });
        totMP += signado;
        ValorEnMoneda(f);
        return;
      }
      case 7: {
        Paso([&] {
          const bool chPropio = util::TextoANumero(Texto(asi, QStringLiteral("CHPROPIO"))) != 0;
          f.Pone(4, vb::Trim(descripcion) + (chPropio ? QStringLiteral("(Propio)") : QString()));
        });
        Paso([&] {
          QString nro = Texto(asi, QStringLiteral("NROCOMPROBANTEBANCARIO")).toUpper();
          const QString obs = vb::Trim(Texto(asi, QStringLiteral("TJ_OBSERVACIONES")));
          if (cuitLibrador && !obs.isEmpty())
            nro += QStringLiteral(" (") + util::QuitaCaracteres(obs, QStringLiteral("-"), QStringLiteral("/")) +
                   QLatin1Char(')');
          f.Pone(5, nro);
        });
        Paso([&] {
          const QString banco = Texto(asi, QStringLiteral("IDBANCO"));
          f.Pone(6, banco + QLatin1Char('-') +
                        util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_BANCOS"), banco, QStringLiteral("DESCRIPCION"),
                                                       QStringLiteral("IDBANCO"), vb::Variant(8), QString(), true, false)));
        });
        Paso([&] { f.Pone(7, Texto(asi, QStringLiteral("VENCIMIENTO"))); });
        Paso([&] { f.Pone(8, Patron(importe)); });
        totMP += importe;
        f.Pone(10, kMonedaLocal);
        return;
      }
      case 8: {
        Paso([&] { f.Pone(4, vb::Trim(descripcion) + QStringLiteral("(Propio)")); });
        Paso([&] { f.Pone(5, Texto(asi, QStringLiteral("TJ_NROCUPON")).toUpper()); });
        Paso([&] {
          if (asi.Fields(QStringLiteral("TJ_NROSOCIO")).Value().IsNull()) f.PoneNulo(6);
          else f.Pone(6, QStringLiteral("Socio: ") + Texto(asi, QStringLiteral("TJ_NROSOCIO")));
        });
        Paso([&] { f.Pone(7, QStringLiteral(" Nro Cuotas ") + Texto(asi, QStringLiteral("TJ_CUOTAS"))); });
        Paso([&] { f.Pone(8, Patron(importe)); });
        totMP += importe;
        f.Pone(10, kMonedaLocal);
        return;
      }
      default:
        // A journal row of no printed kind: the line takes the next one.
        Paso([&] { asi.MoveNext(); });
    }
  }
}

void Recibo::SegundaPasada() {
  QStringList familia;
  if (vb::IgualAAlgunoSinBlancos(TC, {"CB", "CBCT", "CBFP"})) familia = {"NC", "CB", "CBCT", "CBFP"};
  else if (vb::IgualAAlgunoSinBlancos(TC, {"PG", "OPG", "PGFP"})) familia = {"NCC", "NCCP", "ND", "FC", "PG", "OPG", "CJA", "CC", "RC"};
  if (familia.isEmpty()) return;
  QString lista;
  for (const QString& t : familia) lista += (lista.isEmpty() ? QString() : QStringLiteral(", ")) + Lit(t);
  ado::Recordset rs;
  Paso([&] {
    Abre(rs, QStringLiteral("SELECT TC, IDCOMPROBANTE, IMPORTE FROM MV_APLICACION WHERE TC_PRINT = ") + Lit(tc4) +
                 QStringLiteral(" AND IDCOMPROBANTE_PRINT = ") + Lit(id) + QStringLiteral(" AND TC IN (") + lista +
                 QStringLiteral(")") + CondicionCuenta() + QStringLiteral(" AND NOT (TC = ") + Lit(tc4) +
                 QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) + QStringLiteral(") ORDER BY IDCOMPROBANTE_PRINT"));
  });
  while (HayFila(rs)) {
    Fila f;
    Paso([&] { f.Pone(4, Texto(rs, QStringLiteral("TC"))); });
    Paso([&] { f.Pone(6, Texto(rs, QStringLiteral("TC")) + QLatin1Char(' ') + Texto(rs, QStringLiteral("IDCOMPROBANTE"))); });
    Paso([&] { f.Pone(8, TextoLinea(Texto(rs, QStringLiteral("IMPORTE")))); });
    f.Pone(10, kMonedaLocal);
    Paso([&] { Inserta(f, QStringLiteral("1")); });
    Paso([&] { totMP += Importe(rs, QStringLiteral("IMPORTE")); });
    Paso([&] { rs.MoveNext(); });
  }
}

void Recibo::Relleno() {
  if (Items == -1) return;
  long cuenta = 0;
  const QString propias = QStringLiteral(" WHERE TC = ") + Lit(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) +
                          QStringLiteral(" AND USUARIO = ") + Lit(usuario);
  Paso([&] {
    ado::Recordset rs;
    Abre(rs, QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM AUX_MV_CPTE") + propias);
    cuenta = HayFila(rs) ? vb::CLng(rs.Fields(0).Value()) : 0;
  });
  if (cuenta <= 0 || cuenta >= Items) return;
  for (long i = cuenta; i < Items; ++i) {
    Fila f;
    f.Pone(4, QStringLiteral("  "));
    Paso([&] { Inserta(f, QStringLiteral("1")); });
  }
}

void Recibo::CopiasRecibo() {
  QString columnas;
  for (int n = 1; n <= 11; ++n) columnas += QStringLiteral(", COLUMNA") + QString::number(n);
  for (int k = 2; k <= Copias; ++k) {
    Paso([&] {
      db.gCnn.Execute(QStringLiteral("INSERT INTO AUX_MV_CPTE (TC, USUARIO, SECCION, IDCOMPROBANTE, IDCOMPLEMENTO") +
                      columnas + QStringLiteral(", ENCABEZADO, PIEDEPAGINA, TIPO) SELECT TC, USUARIO, SECCION, "
                                                "IDCOMPROBANTE, IDCOMPLEMENTO") +
                      columnas + QStringLiteral(", ENCABEZADO, PIEDEPAGINA, ") + Lit(QString::number(k)) +
                      QStringLiteral(" FROM AUX_MV_CPTE WHERE TC = ") + Lit(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                      Lit(id) + QStringLiteral(" AND USUARIO = ") + Lit(usuario) +
                      QStringLiteral(" AND TIPO = '1' ORDER BY ID"));
    });
  }
}

void Recibo::ImportesCabecera() {
  const auto cabecera = [&](const std::function<void(ado::Recordset&)>& usa) {
    Paso([&] {
      ado::Recordset rs;
      Abre(rs, QStringLiteral("SELECT RetGan_Importe, RetIVA_importe, RETIBR_Importe, ImpDescuento1, retsuss_importe "
                              "FROM V_MV_CPTE WHERE TC = ") +
                   Lit(tc4) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id));
      if (HayFila(rs)) usa(rs);
    });
  };
  if (retGan + retIVA + retIIBB + descuentos == vb::Currency() && cuentaAsi == 0) {
    cabecera([&](ado::Recordset& rs) {
      retGan = Importe(rs, QStringLiteral("RetGan_Importe"));
      retIVA = Importe(rs, QStringLiteral("RetIVA_importe"));
      retIIBB = Importe(rs, QStringLiteral("RETIBR_Importe"));
      descuentos = Importe(rs, QStringLiteral("ImpDescuento1"));
      retSUSS = Importe(rs, QStringLiteral("retsuss_importe"));
    });
  }
  if (retSUSS == vb::Currency())
    cabecera([&](ado::Recordset& rs) { retSUSS = Importe(rs, QStringLiteral("retsuss_importe")); });
}

void Recibo::AgregaFormulas() {
  const vb::Currency resto = totMP + descuentos + retGan + retIIBB + retIVA + retOtras + retSUSS - totAplicado;
  const auto agrega = [&](const QString& texto) {
    Formulas.append(texto);
  };
  const auto f = [&](const char* nombre, const QString& valor) {
    agrega(QLatin1String(nombre) + QStringLiteral(" = '") + valor + QLatin1Char('\''));
  };
  if (Formulas.isEmpty()) Formulas.append(QString());
  while (Formulas.size() > 1) Formulas.removeLast();
  f("Prm_ImporteCpte", TextoA(totCpte));
  // Two decimals and a decimal point, without grouping.
  f("Prm_ImporteAplicado", vb::CStr(ModGlobal::NormalizaDecimal(util::TextoCampo(vb::Variant(totAplicado)), vb::Variant(2), 0)));
  f("Prm_ImporteSaldo", TextoA(totSaldo));
  f("Prm_ImporteEnLetras",
    TipoPropio(ModGlobal::ImporteEnLetras(util::TextoCampo(vb::Variant(totMP)), 0, QStringLiteral(" Pesos "))));
  f("Prm_ImporteMP", TextoA(totMP));
  f("Prm_RetGanancias", TextoA(retGan));
  f("Prm_RetIVA", TextoA(retIVA + retOtras));
  f("Prm_RetIBrtos", TextoA(retIIBB));
  f("Prm_RetSUSS", TextoA(retSUSS));
  f("Prm_DescuentosOtorgados", TextoA(descuentos));
  f("Prm_Concepto", util::DepuraTexto(concepto));
  if (TC.left(2).compare(QStringLiteral("CB"), Qt::CaseInsensitive) == 0) {
    agrega(QStringLiteral("TOTAL =  '") + TextoA(resto) + QLatin1Char('\''));
  } else if (resto > vb::Currency()) {
    agrega(QStringLiteral("Anticipo =  '") + TextoA(resto) + QLatin1Char('\''));
  } else {
    agrega(QStringLiteral("Anticipo =  '0'"));
  }
}

void Recibo::Genera() {
  tc4 = util::AjustaAncho(vb::Trim(TC), 4);
  id = Sucursal + Numero + Letra;
  usuario = ModGlobal::Estado().ClavePCUsuario;
  Paso([&] { cuitLibrador = vb::IgualSinBlancos(ModGlobal::Cfg(QStringLiteral("IncluirCuitLibrador")), "SI"); });
  Paso([&] {
    QString iva, ib, gan;
    ast::CuentasRetenciones(iva, ib, gan, cuentaDescuento, vb::IgualAAlgunoSinBlancos(TC, {"CB", "CBFP", "CBCT"}));
  });
  Paso([&] { db.gCnn.Execute(QStringLiteral("DELETE FROM AUX_MV_CPTE WHERE USUARIO = ") + Lit(usuario)); });
  Paso([&] {
    Abre(apl, QStringLiteral("SELECT CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                             "LETRA_ORIGEN, SUM(IMPORTE) AS IMPORTE FROM MV_APLICACION") +
                  QStringLiteral(" WHERE TC = ") + Lit(tc4) + QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(id) +
                  QStringLiteral(" GROUP BY CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                                 "LETRA_ORIGEN ORDER BY TCO_ORIGEN, IDCOMPROBANTE_ORIGEN"));
    cuentaApl = HayFila(apl) ? apl.RecordCount() : 0;
  });
  Paso([&] {
    Abre(asi, QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ") + Lit(tc4) + QStringLiteral(" AND SUCURSAL = ") +
                  Lit(Sucursal) + QStringLiteral(" AND NUMERO = ") + Lit(Numero) + QStringLiteral(" AND LETRA = ") +
                  Lit(Letra) + QStringLiteral(" ORDER BY SECUENCIA"));
    cuentaAsi = HayFila(asi) ? asi.RecordCount() : 0;
  });
  if (cuentaApl == 0 && cuentaAsi == 0) return;
  diarioConduce = cuentaAsi > cuentaApl;
  ado::Recordset& conduce = diarioConduce ? asi : apl;
  ado::Recordset& acompana = diarioConduce ? apl : asi;

  while (HayFila(conduce)) {
    Fila f;
    if (HayFila(apl)) LadoAplicado(f);
    totCpte += util::TextoAImporte(f.Lee(9));
    totAplicado += util::TextoAImporte(f.Lee(3));
    totSaldo += util::TextoAImporte(f.Lee(11));
    if (HayFila(asi)) CargaLineaValores(f);
    Paso([&] { Inserta(f, QStringLiteral("1")); });
    Paso([&] {
      if (HayFila(conduce)) conduce.MoveNext();
      if (HayFila(conduce) && HayFila(acompana)) acompana.MoveNext();
    });
  }
  SegundaPasada();
  Relleno();
  CopiasRecibo();
  ImportesCabecera();
  AgregaFormulas();
}

QString CuentaDeTipo(const QString& cuenta, const char* medio) {
  if (vb::Trim(cuenta).isEmpty()) return QString();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE CODIGO = ") + db.SQLValue(vb::Variant(cuenta)) +
              QStringLiteral(" AND MEDIODEPAGO = '") + QLatin1String(medio) + QLatin1Char('\''),
          db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
  return HayFila(rs) ? cuenta : QString();
}

}  // namespace

bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                       const QString& Letra, const QString& Cuenta, QStringList& FormulasReporte,
                                       int CopiasPorPagina, int ItemsPorPagina) {
  Recibo r(TC, Sucursal, Numero, Letra, Cuenta, FormulasReporte, CopiasPorPagina, ItemsPorPagina);
  try {
    r.Genera();
  } catch (const printing::AbandonoImpresion&) {  // the operator aborted at the error dialog: no receipt
    return false;
  }
  return true;
}

QString EsCuentaRetencionIVA(const QString& Cuenta) { return CuentaDeTipo(Cuenta, "RI"); }
QString EsCuentaRetencionGanancias(const QString& Cuenta) { return CuentaDeTipo(Cuenta, "RG"); }
QString EsCuentaRetencionIIBB(const QString& Cuenta) { return CuentaDeTipo(Cuenta, "RB"); }
QString EsCuentaRetencionOtra(const QString& Cuenta) { return CuentaDeTipo(Cuenta, "RO"); }

}  // namespace IMP_Recibos
