// The report and the record selection formula of a voucher print by the voucher's kind (its
// trimmed type code, letter case aside): the stock-type conditions first, then the kind's own.
// T4 is the type code cut to four characters (not padded), Id the trimmed key, Comp the complement written
// bare; the print rows of this workstation are picked by its key as the print-data builder
// writes it (workstation "|" user), a receipt's and a payment's by the session's upper-case key.
#include "platform/util/Biblioteca.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printing/reports/TrabajoImpresion.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

// A withholding certificate of a payment voucher, asked by the variant text as it came.
bool EsRetencion(const QString& elegido) {
  return vb::IgualAAlguno(elegido, {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS"});
}

// A report file name with its last four characters (the extension) replaced by "2.rpt".
QString SegundaForma(const QString& archivo) {
  // Shorter names, an empty one included, raise error 5. "OT-A.rpt" becomes "OT-A2.rpt".
  if (archivo.size() < 4)
    vb::Raise(5, QStringLiteral("ImprimirComprobante"), QStringLiteral("Invalid procedure call or argument"));
  return archivo.left(archivo.size() - 4) + QStringLiteral("2.rpt");
}

}  // namespace

// Fills the formula, the order fields and the report of `t`. The branches are tried in order and
// the first list holding the kind wins; a kind in none of them leaves `t` as the stock block left
// it. Most branches add to the formula already there, while T3, LQ, OPG and PG assign it and so
// drop what came before, the stock conditions included.
void SeleccionYReporte(TrabajoImpresion& t) {
  // Cut to four characters, never padded: the formula compares the type as it is stored.
  const QString T4 = util::RecortaTexto(t.TC, 4);
  const QString Id = vb::Trim(t.SucNroLetra);
  const QString Comp = t.IdComplemento;
  const QString PCU = util::UtilSistema::NombrePC() + QStringLiteral("|") + util::UtilSistema::UsuarioWindows();
  const QString KEY = ModGlobal::Estado().ClavePCUsuario;
  const QString tcLetra = t.TC + QStringLiteral("-") + t.letra;
  QString& seleccion = t.FormulaSeleccion;
  // A reference to the first element, so the list must have one on entry. The CB branch replaces
  // the whole list, and from there on this reference must not be used.
  QString& orden = t.CamposOrden[0];

  // Not part of the chain below: a matching kind still runs afterwards, adding its conditions and
  // asking for its own report. The PE, STK5 and STK7 branches add no condition themselves, so
  // their restriction comes from here or from the formula as it arrived.
  if (t.stock) {
    t.AgregaSeleccion(QStringLiteral(" {V_MV_STOCK.TC} = '") + t.TC + QLatin1Char('\''));
    // With SoloTipo the key is left out and the formula takes in every voucher of the type.
    if (!t.SoloTipo) t.AgregaSeleccion(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = '") + Id + QStringLiteral("' "));
    orden.clear();
    t.PideReporte(QStringLiteral("STK5"));
  }

  const QString k = vb::Trim(t.TC);
  if (vb::IgualAAlguno(k, {"OT", "PR", "RM", "FC", "FCE", "NC", "NCFP", "ND", "NDFP", "FP", "NP", "GF", "TK", "TKFC", "REC",
                  "EEFC", "EENC", "EEND"})) {
    t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.TC} = '") + T4 + QLatin1Char('\''));
    if (!t.SoloTipo)
      t.AgregaSeleccion(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id +
                        QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + Comp +
                        QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = '") + PCU + QLatin1Char('\''));
    // Read before PideReporte, because after that call ReporteElegido is handled as a report file
    // name and the "OT2" request can no longer be told from it.
    const bool segunda = vb::Trim(t.ReporteElegido).compare(QStringLiteral("OT2"), Qt::CaseInsensitive) == 0;
    t.PideReporte(tcLetra, QString(), Id);
    if (segunda) {
      t.ReporteElegido = SegundaForma(t.ReporteElegido);
      // Each of the four names needs at least four characters, as SegundaForma raises an error on
      // a shorter one.
      for (int i = 1; i <= 4; ++i) t.ListaReportes[i] = SegundaForma(t.ListaReportes[i]);
    }
  } else if (vb::IgualAAlguno(k, {"OP"})) {
    t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.TC} = '") + T4 + QLatin1Char('\''));
    if (!t.SoloTipo) t.AgregaSeleccion(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QStringLiteral("' "));
    orden = QStringLiteral("+{V_Mv_CpteInsumos.Id}");
    t.PideReporte(tcLetra);
  } else if (vb::IgualAAlguno(k, {"PE"})) {
    orden.clear();
    t.PideReporte(QStringLiteral("ParteConsumoPE"));
  } else if (vb::IgualAAlguno(k, {"IR"})) {
    t.AgregaSeleccion(QStringLiteral(" {V_MV_STOCK.TC} = 'IR'"));
    if (!t.SoloTipo) t.AgregaSeleccion(QStringLiteral("{V_MV_STOCK.IDCOMPROBANTE} = '") + Id + QStringLiteral("' "));
    orden.clear();
    t.PideReporte(QStringLiteral("IR-OC"));
  } else if (vb::IgualAAlguno(k, {"STK5", "STK7"})) {
    // A report already chosen as STK5CLIENTE is kept; otherwise the type and letter decide.
    if (t.ReporteElegido.compare(QStringLiteral("STK5CLIENTE"), Qt::CaseInsensitive) != 0) t.PideReporte(tcLetra);
  } else if (vb::IgualAAlguno(k, {"CB", "CBCT", "CBFP"})) {
    t.AgregaSeleccion(QStringLiteral(" {AUX_MV_CPTE.TC} = '") + T4 + QLatin1Char('\''));
    // Here the key is added whatever SoloTipo says.
    t.AgregaSeleccion(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = '") + Id +
                      QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + Comp);
    t.AgregaSeleccion(QStringLiteral(" {AUX_MV_CPTE.USUARIO} = '") + KEY + QLatin1Char('\''));
    // One empty entry, which ConvierteOrden skips: no order is asked for, yet element 0 still
    // exists.
    t.CamposOrden = QStringList{QString()};
    t.PideReporte(tcLetra);
  } else if (vb::IgualAAlguno(k, {"AutOt"})) {
    // The voucher printed is the OT with this key; "AutOt" itself never reaches the formula.
    t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.TC} = '") + QStringLiteral("OT") +
                      QLatin1Char('\''));
    if (!t.SoloTipo)
      t.AgregaSeleccion(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id +
                        QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = ") + Comp +
                        QStringLiteral(" AND {Aux_MV_CPte.USUARIO} = '") + PCU + QLatin1Char('\''));
    t.CamposOrden[0] = QStringLiteral("+{Aux_Mv_Cpte.ID}");
    t.PideReporte(QStringLiteral("AutOT"));
    // All four copies use the one report, in place of any file set for a single copy.
    for (int i = 1; i <= 4; ++i) t.ListaReportes[i] = t.ReporteElegido;
  } else if (vb::IgualAAlguno(k, {"PEC", "PECO", "PEBA", "PEBR"})) {
    // The four kinds are prints of the same PE voucher and differ only in the report asked for
    // below.
    t.AgregaSeleccion(QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QStringLiteral("' AND {V_MV_CPTE.TC} = 'PE'"));
    // PEC alone picks its destination here: the printer when the default reads "Impresora", the
    // screen for any other text, a blank one included.
    if (vb::IgualAAlguno(k, {"PEC"})) {
      util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
      if (vb::Trim(t.destinoDefault).compare(QStringLiteral("Impresora"), Qt::CaseInsensitive) == 0) {
        t.Destino = imp.DestinoImpresora();
        imp.SetDestino(t.Destino);
      } else {
        imp.SetDestino(imp.DestinoPantalla());
      }
    }
    t.PideReporte(vb::IgualAAlguno(k, {"PEC"})    ? QStringLiteral("COMANDA")
                  : vb::IgualAAlguno(k, {"PECO"}) ? QStringLiteral("COMANDA_COCINA")
                  : vb::IgualAAlguno(k, {"PEBA"}) ? QStringLiteral("COMANDA_BAR")
                                         : QStringLiteral("COMANDA_BAR2"));
  } else if (vb::IgualAAlguno(k, {"T3"})) {
    if (!t.SoloTipo) {
      seleccion = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QStringLiteral("' ");
      // The order of the two lines matters, as the second wraps the first: the result is
      // "({v_mv_cpte.tc} = 'OT') and ({V_MV_CPTE.IDCOMPROBANTE} = '...' )". With SoloTipo the
      // formula stays as it came.
      seleccion = QStringLiteral("({v_mv_cpte.tc} = 'OT') and (") + seleccion + QLatin1Char(')');
    }
    t.PideReporte(QStringLiteral("RP_MV_3ros"), KEY);
  } else if (vb::IgualAAlguno(k, {"LQ"})) {
    // Like T3 this selects the OT voucher of the key, but it does so with SoloTipo too.
    seleccion = QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QStringLiteral("' AND {V_MV_CPTE.TC} = 'OT'");
    t.PideReporte(QStringLiteral("RP_Liq_Com"), KEY);
  } else if (vb::IgualAAlguno(k, {"OPG"})) {
    seleccion = QStringLiteral("{V_MV_CPTE.TC} = '") + T4 + QLatin1Char('\'');
    // A certificate keeps the report already chosen, since PideReporte is not called, and is not
    // tied to the print rows of the session's key.
    if (EsRetencion(t.ReporteElegido)) {
      if (!t.SoloTipo) t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QLatin1Char('\''));
    } else {
      if (!t.SoloTipo)
        t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = '") + Id +
                          QStringLiteral("' and {AUX_MV_CPTE.USUARIO} = '") + KEY + QLatin1Char('\''));
      t.PideReporte(tcLetra);
    }
  } else if (vb::IgualAAlguno(k, {"PG", "PGFP"})) {
    if (EsRetencion(t.ReporteElegido)) {
      seleccion = QStringLiteral("{V_MV_CPTE.TC} = '") + T4 + QLatin1Char('\'');
      if (!t.SoloTipo) t.AgregaSeleccion(QStringLiteral(" {V_MV_CPTE.IDCOMPROBANTE} = '") + Id + QLatin1Char('\''));
      // Unlike OPG, a certificate asked from here does go through PideReporte, under its own name.
      t.PideReporte(t.ReporteElegido);
    } else {
      seleccion = QStringLiteral("{AUX_MV_CPTE.TC} = '") + T4 + QLatin1Char('\'');
      // The print rows are limited to the session's key even with SoloTipo; otherwise rows
      // prepared under other keys would be printed too.
      t.AgregaSeleccion(QStringLiteral("{AUX_MV_CPTE.USUARIO} = '") + KEY + QLatin1Char('\''));
      if (!t.SoloTipo)
        t.AgregaSeleccion(QStringLiteral(" {AUX_MV_CPTE.IDCOMPROBANTE} = '") + Id +
                          QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = ") + Comp);
      t.PideReporte(QStringLiteral("LiqOPG"));
    }
  } else if (vb::IgualAAlguno(k, {"RMC", "OC", "FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "FPC", "LQCO"})) {
    // The key is added whatever SoloTipo says, and the type is compared with the trimmed code
    // rather than T4.
    t.AgregaSeleccion(QStringLiteral("{C_MV_CPTE.IDCOMPROBANTE} = '") + Id + QStringLiteral("' AND {C_MV_CPTE.TC} = '") + k +
                      QLatin1Char('\''));
    t.PideReporte(tcLetra);
  }
}

}  // namespace printing
