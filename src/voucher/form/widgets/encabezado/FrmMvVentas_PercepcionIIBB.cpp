// The customer's gross-income perception rate for the voucher (VerificaAlicPerc): the perception
// code into the header, and the customer's own rate from the revenue agency's on-line service or
// from the province's and the city's padron files, kept in ModGlobal::AlicuotaPercepcionIIBB as
// one canonical text (a point as decimal separator), which the line prices, the totals engine and
// the totals dialog read with the lenient amount reader.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/PadronIIBB.h"
#include "voucher/form/servicios/ServiciosRentas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

// A point of sale as four digits ("1" is "0001"; an empty text stays empty).
QString Cuatro(const QString& pdv) {
  // Text that is not a number comes back trimmed but otherwise unchanged, and a number longer than
  // four digits keeps them all, since the width is only a minimum.
  const QString t = vb::Trim(pdv);
  if (t.isEmpty() || !util::EsNumero(t)) return t;
  return QStringLiteral("%1").arg(util::TextoAEntero(t), 4, 10, QLatin1Char('0'));
}

// Both sides are padded first, so a configured "3" matches a header "0003"; texts that are not
// numbers are compared without regard to case.
bool MismoPuntoVenta(const QString& a, const QString& b) { return Cuatro(a).compare(Cuatro(b), Qt::CaseInsensitive) == 0; }

QDate Fecha(const QString& texto) { return QDate::fromString(vb::Trim(texto), QStringLiteral("d/M/yyyy")); }

// The text between two tags ("" when either is missing).
QString Entre(const QString& texto, const QString& abre, const QString& cierra) {
  // The closing tag is searched only from the end of the opening one, so an earlier closing tag
  // cannot match. In "<a>x</a>" the opening is at 0, the text starts at 3, the closing is at 4,
  // and "x" comes back.
  const int i = texto.indexOf(abre, 0, Qt::CaseInsensitive);
  if (i < 0) return QString();
  const int desde = i + abre.size();
  const int j = texto.indexOf(cierra, desde, Qt::CaseInsensitive);
  return j < 0 ? QString() : texto.mid(desde, j - desde);
}

}  // namespace

// The on-line request of the rate; true when the service gave it. The wait ends after the
// configured seconds ("SegundosEsperaRentas", 30 by default) or at the operator's Cancelar.
bool FrmMvVentas::PideAlicuotaRentas(const QString& cuit) {
  // The period asked for is the whole month of the voucher's date, not the day: 15/3/2024 asks
  // from 01/3/2024 to the last day of that month. The month goes without a leading zero.
  const QDate f = Fecha(TextoCampo(QStringLiteral("FECHA")));
  const QString mes = QString::number(f.month()), anio = QString::number(f.year());
  const QString desde = QStringLiteral("01/") + mes + QLatin1Char('/') + anio;
  const QString hasta = QString::number(ModGlobal::DiasDelMes(mes, anio)) + QLatin1Char('/') + mes + QLatin1Char('/') + anio;
  ServiciosRentas& rentas = ServiciosRentas::Actual();
  rentas.ConsultaAlicuotasRentas(desde, hasta, cuit);

  // The window is shown without blocking, because the loop below must keep running to poll the
  // service, the clock and the cancel button.
  auto estado = std::make_unique<frmStatusPeticionRentas>(this);
  estado->lblMensaje->setText(QStringLiteral("Solicitando Alicuota de IIBB"));
  estado->show();
  const QString configurado = vb::Trim(ModGlobal::Cfg(QStringLiteral("SegundosEsperaRentas")));
  const double segundos = configurado.isEmpty() ? 30.0 : util::TextoANumero(configurado);
  vb::Clock& reloj = vb::Clock::Actual();
  // The limit is a tick count of the same clock the loop reads; a configured 2.5 gives 2500 ms
  // from here.
  const qint64 limite = reloj.TickMs() + static_cast<qint64>(segundos * 1000.0);
  bool terminada = true;
  while (rentas.StillExecuting()) {
    // Pending events have to be handled on each turn, otherwise the click on Cancelar would never
    // reach the window and Cancelado() could not change.
    ui::DoEvents();
    if (estado->Cancelado() || reloj.TickMs() >= limite) {
      rentas.Cancela();
      terminada = false;
      break;
    }
    reloj.Sleep(20);
  }
  estado.reset();
  // After a cancel or a timeout the answer is left empty, so both branches below are skipped and
  // the method returns false without a message.
  const QString respuesta = terminada ? rentas.GetChunk(4096) : QString();
  if (respuesta.contains(QLatin1String("<numeroComprobante>"), Qt::CaseInsensitive)) {
    const QString tag = QStringLiteral("<alicuotaPercepcion>");
    const int i = respuesta.indexOf(tag, 0, Qt::CaseInsensitive);
    // An answer with the receipt number but no rate tag still counts as given: the stored rate
    // stays as it was and the caller gets true.
    if (i >= 0) {
      // Five characters are taken after the tag, so a shorter rate drags in the start of the
      // closing tag: "3.50</alicuotaPercepcion>" gives "3.50<", and removing the "<" leaves
      // "3.50".
      QString texto = respuesta.mid(i + tag.size(), 5);
      texto.remove(QLatin1Char('<'));
      ModGlobal::Estado().AlicuotaPercepcionIIBB = padron::TextoAlicuota(util::TextoAImporte(texto));
    }
    return true;
  }
  if (!vb::Trim(respuesta).isEmpty()) {
    ui::Operador::Actual().MsgBox(Entre(respuesta, QStringLiteral("<tipoError>"), QStringLiteral("</tipoError>")) +
                                      QStringLiteral("\n") +
                                      Entre(respuesta, QStringLiteral("<mensajeError>"), QStringLiteral("</mensajeError>")) +
                                      QStringLiteral("\n\nError en la peticion, no se pudo obtener la alicuota de percepcion!!!"),
                                  ui::vbCritical | ui::vbOKOnly, QStringLiteral("Atencion - Rentas"));
  }
  return false;
}

// Runs the lookup as a chain of steps in which a false result ends the chain and true passes to
// the next one. The steps share `termina` and `califica` through reference captures, so they must
// run before this method returns.
void FrmMvVentas::VerificaAlicPerc() {
  session::EstadoModGlobal& g = ModGlobal::Estado();
  const QString tipo = FNTC().toUpper();
  if (tipo == QLatin1String("REC") || tipo == QLatin1String("RM") || tipo == QLatin1String("PR") ||
      tipo == QLatin1String("FP") || tipo == QLatin1String("NCFP") || tipo == QLatin1String("NP")) {
    // These voucher types drop any rate left in the shared state and leave the header's perception
    // code untouched.
    g.AlicuotaPercepcionIIBB.clear();
    return;
  }
  data::DB_Dll& db = Db();
  const QString cuenta = TextoCampo(QStringLiteral("CUENTA"));
  auto dato = [&](const char* tabla, const char* columna) {
    return vb::Trim(vb::CStr(db.DatosTabla(QString::fromLatin1(tabla), cuenta, QString::fromLatin1(columna))));
  };
  bool termina = false;
  // Set by the second step and read by the later ones. If that step fails before setting it, the
  // chain goes on with false, and neither the on-line service nor the city padron is consulted.
  bool califica = false;
  // A failure goes on with the next step: a bad file or folder name quietly, any other shown.
  const data::Manejador manejador = [](const data::ErrorCapturado& e, int) {
    if (e.numero != 52) {
      ui::Operador::Actual().MsgBox(QStringLiteral("ERROR") + QString::number(e.numero) + QStringLiteral(" ") + e.descripcion,
                                    ui::vbCritical | ui::vbOKOnly, QStringLiteral("ATENCION"));
    }
    return data::Tras::Seguir;
  };
  // The order matters: the perception code is written to the header before the third step, which
  // stops the chain when a rate is already held. A repeated call therefore refreshes the code but
  // keeps the rate until something clears it.
  const std::vector<data::Paso> pasos = {
      [&] { return ModGlobal::EsAgenteRetPerc(); },
      [&] {
        const QString pdvRentas = ModGlobal::Cfg(QStringLiteral("PuntoVentaRentas"));
        const bool online = MismoPuntoVenta(pdvRentas, TextoCampo(QStringLiteral("SUCURSAL")));
        PoneCampo(QStringLiteral("RETIBR_IdRetencion"),
                  dato("MA_CUENTASADIC", online ? "RETIBR_IdRetencionOnLine" : "RETIBR_IdRetencion"));
        // With no point of sale configured every voucher qualifies, though the code above then
        // comes from the ordinary column unless the header's is empty too. With "3" configured, a
        // voucher of "0001" does not qualify.
        califica = vb::Trim(pdvRentas).isEmpty() || online;
        return true;
      },
      [&] { return vb::Trim(g.AlicuotaPercepcionIIBB).isEmpty(); },
      [&] {
        const QString carpetaPcia = vb::Trim(ModGlobal::Cfg(QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS")));
        if (CfgSiSinBlancos(QStringLiteral("UsaIIBBRetPercOnLine")) && califica) {
          // A customer with neither code is not looked up on-line or in the province's padron; the
          // chain still goes on to the city step.
          if (dato("VT_CLIENTES", "RETIBR_IdRetencion").isEmpty() && dato("MA_CUENTASADIC", "RETIBR_IdRetencionOnLine").isEmpty()) {
            return true;
          }
          if (PideAlicuotaRentas(dato("VT_CLIENTES", "NUMERO_DOCUMENTO"))) return true;
          // The padron is offered only after the on-line request gave no rate, and only if its
          // path is configured.
          if (!carpetaPcia.isEmpty() &&
              ui::Operador::Actual().MsgBox(QStringLiteral("Desea Buscar por Padron?"), ui::vbYesNo,
                                            QStringLiteral("Aviso al operador")) == ui::vbYes) {
            // A false result from the province lookup sets `termina`, which ends the chain before
            // the city step.
            termina = !LecturasDeCabecera().BuscaAlicuotaPadron(true);
          }
          return !termina;
        }
        if (!carpetaPcia.isEmpty()) {
          // Any file the configured text names (a folder ending in its separator: any file in it).
          const QFileInfo configurado(carpetaPcia);
          // A path without a final separator is split into folder and name prefix:
          // "/datos/padron/abc" looks in "/datos/padron" for "abc*".
          const QDir dir = carpetaPcia.endsWith(QLatin1Char('/')) || carpetaPcia.endsWith(QLatin1Char('\\'))
                               ? QDir(carpetaPcia)
                               : configurado.dir();
          const QString filtro = carpetaPcia.endsWith(QLatin1Char('/')) || carpetaPcia.endsWith(QLatin1Char('\\'))
                                     ? QStringLiteral("*")
                                     : configurado.fileName() + QLatin1Char('*');
          if (!dir.entryList({filtro}, QDir::Files).isEmpty()) termina = !LecturasDeCabecera().BuscaAlicuotaPadron(true);
        }
        return !termina;
      },
      [&] {
        const QString carpetaAgip = vb::Trim(ModGlobal::Cfg(QStringLiteral("RUTA_PADRON_IIBB_AGIP")));
        if (CfgSiSinBlancos(QStringLiteral("UsaIIBBRetPercAGIP")) && califica && !carpetaAgip.isEmpty() &&
            QDir(carpetaAgip).exists()) {
          // The result is not needed here, as no step follows that it could stop.
          LecturasDeCabecera().BuscaAlicuotaPadron(false);
        }
        return true;
      },
  };
  data::CorrerPasos(pasos, manejador);
}

}  // namespace voucher
