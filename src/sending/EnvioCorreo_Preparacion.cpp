// The preparation of a voucher's mail: the road (forced or by the type's mail rule), the
// voucher's attachments exported into a dated sending folder, and the window's fields.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTime>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/recibos/IMP_Recibos.h"
#include "printing/reports/ImprimirComprobante.h"
#include "sending/EnvioCorreo.h"
#include "sending/Pasos.h"
#include "sending/eMailAux.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"

namespace sending {

namespace {

// One step under the common error dialog of the preparation; false: Abort ends the whole
// preparation.
bool Paso(const std::function<void()>& paso) { return sending::Paso(QStringLiteral("VerificaeMail"), paso); }

// Adds the closing slash only when it is missing, so a file name can be appended directly and
// "/tmp" and "/tmp/" give the same path.
QString ConBarra(const QString& c) { return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/'); }

}  // namespace

// The folder comes back without a closing slash, so callers add one before they append a file
// name. With TEMP as "/tmp", on 5 March 2024 at 14:07:09, the result is
// "/tmp/E-MAILS/ENVIOS/05-03-2024/14.07.09". Two calls within the same second get the same folder.
QString ArmaCarpetaEnvio() {
  QString base = QProcessEnvironment::systemEnvironment().value(QStringLiteral("TEMP")).trimmed();
  if (base.isEmpty()) base = util::CarpetaTemporal();
  const QString fecha = QLocale(QLocale::Spanish, QLocale::Argentina).toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));
  const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
  // The slashes of the date would split it into three folder levels, and colons are not allowed in
  // Windows file names, so both are replaced before the path is made.
  QString carpeta = ConBarra(base) + QStringLiteral("E-MAILS/ENVIOS/") + QString(fecha).replace(QLatin1Char('/'), QLatin1Char('-')) +
                    QLatin1Char('/') + QString(hora).replace(QLatin1Char(':'), QLatin1Char('.'));
  // The folder marks hidden and read-only have no counterpart here; the levels are made.
  QDir().mkpath(carpeta);
  return carpeta;
}

// True means that the files are ready and the mail goes on; false means that the operator aborted
// or that the run was only for the screen. CuentaCodigo and Tipo are references: an empty account
// is filled in for the caller, and the type is changed for a while on the payment order road.
bool EnvioCorreo::PreparaAdjuntos(QString& CuentaCodigo, QString& Tipo, const QString& Clave, bool PorPantalla,
                                  QString& ListaAdjuntos) {
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  // The account is part of the exported file names, so the voucher key takes its place when it is
  // blank.
  if (CuentaCodigo.trimmed().isEmpty()) CuentaCodigo = Clave;
  const QString carpeta = ConBarra(ArmaCarpetaEnvio());
  const QString formato = ModGlobal::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
  int tipoArchivo = 0;
  QString adjunto;
  // Captures by reference, so the name follows the value Tipo has at the time of the call. The
  // certificate loop relies on this to get a copy of its own for each certificate.
  auto asignaCopiaHtml = [&] {
    CopiaHtml = carpeta + CuentaCodigo + QLatin1Char('_') + Tipo.trimmed() + QStringLiteral(".htm");
    imp.Opcion(QStringLiteral("PrintFileName"), CopiaHtml);
    imp.Opcion(QStringLiteral("PrintFileType"), QStringLiteral("22"));
  };
  // A PDF is not printed directly: the report is first written as RPT and convierteAdjuntoPdf
  // makes the PDF from it. For account 100, type FCC and no configured format, this step names
  // "100_FCC1.RPT".
  auto asignaArchivoAdjunto = [&] {
    QString f = formato.isEmpty() ? QStringLiteral("PDF") : formato;
    if (vb::IgualSinEspacios(f, "PDF")) f = QStringLiteral("RPT");
    tipoArchivo = eMailAux::TipoDeFormato(f, tipoArchivo);
    adjunto = carpeta + CuentaCodigo + QLatin1Char('_') + Tipo.trimmed() + QStringLiteral("1.") + f;
    imp.Opcion(QStringLiteral("PrintFileName"), adjunto);
    imp.Opcion(QStringLiteral("PrintFileType"), QString::number(tipoArchivo));
  };
  // Acts only when the wanted format is PDF, where "100_FCC1.RPT" is exported to "100_FCC1.PDF"
  // and adjunto moves on to the new file. With another format adjunto keeps the printed file.
  auto convierteAdjuntoPdf = [&] {
    const QString f = formato.isEmpty() ? QStringLiteral("PDF") : formato;
    tipoArchivo = eMailAux::TipoDeFormato(f, tipoArchivo);
    if (!vb::IgualSinEspacios(f, "PDF")) return;
    const QString nuevo = carpeta + CuentaCodigo + QLatin1Char('_') + Tipo.trimmed() + QStringLiteral("1.") + f;
    eMailAux::ExportarArchivo(adjunto, nuevo, 31);
    adjunto = nuevo;
  };
  QStringList camposOrden = {QString()};
  QStringList formulas = {QString()};
  QString seleccion;
  const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(Clave);
  const QString &suc = clave.Sucursal(), &nro = clave.Numero(), &letra = clave.Letra();
  // The print pair: the HTML copy, then the attachment.
  auto par = [&](const QString& T, const QString& K, QString* S, const QString& R) {
    // Without a selection text each print gets its own empty one; with one, both prints work on
    // the same variable.
    QString vacia1, vacia2;
    QString& s1 = S ? *S : vacia1;
    QString& s2 = S ? *S : vacia2;
    bool contable = false;
    std::int16_t destino = imp.Destino();
    ModGlobal::ImprimirComprobante(T, Clave, QStringLiteral("0"), K, camposOrden, s1, formulas, destino, false, QString(), R,
                                   contable, true);
    // The printer's file options are shared state. The first print uses the HTML name that
    // asignaCopiaHtml left there, so that must have run before par; only then may the options be
    // switched to the attachment.
    asignaArchivoAdjunto();
    // Read again from the printer, so the second print starts from the configured destination and
    // not from what the first left in the local variable.
    destino = imp.Destino();
    ModGlobal::ImprimirComprobante(T, Clave, QStringLiteral("0"), K, camposOrden, s2, formulas, destino, false, QString(), R,
                                   contable, true);
    convierteAdjuntoPdf();
  };
  if (!Paso([&] { asignaCopiaHtml(); })) return false;
  imp.SetDestino(PorPantalla ? imp.DestinoPantalla() : imp.DestinoArchivo());
  // Only these types restrict the report to the account; for the others the selection stays empty.
  // Account 100 gives {C_MV_CPTE.CUENTA}= '100'.
  if (vb::IgualAAlgunoSinEspacios(Tipo, {"FCC", "NCC", "LNCC", "NDC", "LNDC", "RMC", "FPC", "NCCP"}))
    seleccion = QStringLiteral("{C_MV_CPTE.CUENTA}= '") + CuentaCodigo.trimmed() + QLatin1Char('\'');
  QString tipoOrden;
  // This type prints nothing, yet the method can still return true, so the mail goes out without
  // attachments.
  if (vb::IgualSinEspacios(Tipo, "@CJA")) {
    ListaAdjuntos.clear();
  } else if (vb::IgualAAlgunoSinEspacios(Tipo, {"CB", "CBCT", "CBFP"})) {
    const int copias = static_cast<int>(vb::Val(ModGlobal::Cfg(QStringLiteral("CobranzasCopiasPorPagina"))));
    const int items = static_cast<int>(vb::Val(ModGlobal::Cfg(QStringLiteral("CobranzasItems"))));
    if (!Paso([&] { IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(Tipo, suc, nro, letra, QString(), formulas, copias, items); }))
      return false;
    if (!Paso([&] { par(Tipo, Tipo, &seleccion, QString()); })) return false;
    ListaAdjuntos = adjunto;
  } else if (vb::IgualAAlgunoSinEspacios(Tipo, {"PG", "PGFP", "OPG", "IBR", "IVA", "GAN"})) {
    const int copias = static_cast<int>(vb::Val(ModGlobal::Cfg(QStringLiteral("CobranzasCopiasPorPagina"))));
    const int items = static_cast<int>(vb::Val(ModGlobal::Cfg(QStringLiteral("CobranzasItems"))));
    if (!Paso([&] {
          IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(Tipo, suc, nro, letra, CuentaCodigo, formulas, copias, items);
        }))
      return false;
    // The order is printed with the report LiqOPG, whatever type of this group came in, while the
    // file name still carries that type.
    if (!Paso([&] { par(Tipo, QStringLiteral("LiqOPG"), &seleccion, QString()); })) return false;
    // Kept aside because every certificate printed below overwrites adjunto.
    const QString primero = adjunto;
    // Remembers the real type while the loop puts certificate types into Tipo. Being non-empty, it
    // also tells the end of the method that there is a type to restore.
    tipoOrden = Tipo;
    // The formulas filled for the order's receipt must not reach the certificates, so the list
    // goes back to its single empty entry.
    formulas = {QString()};
    // The withholding certificates of the order's journal lines, in this order.
    struct Certificado {
      // The amount column of MV_ASIENTOS that must be above zero for the certificate to be
      // printed.
      const char* columna;
      const char* tipo;
      const char* reporte;
      bool compartida;
    };
    // The position here is also the position in rutas, and so the order of the attachments in the
    // mail. Only the first entry prints with the order's selection text; the other two start from
    // empty ones.
    static const Certificado kCertificados[] = {{"LIVA_Ret_IBtos", "IBR", "RETIBR", true},
                                                {"LIVA_Ret_Ganancias", "GAN", "RETIGAN", false},
                                                {"LIVA_Ret_Perc", "IVA", "RETIVA", false}};
    QString rutas[3];
    for (int i = 0; i < 3; ++i) {
      const Certificado& c = kCertificados[i];
      bool hay = false;
      // The result lives outside the step, because the step may be run again on Retry and its
      // recordset is gone when it ends.
      if (!Paso([&] {
            ado::Recordset rs;
            // The voucher key is compared with branch, number and letter joined in that order. The
            // column name comes from the fixed table above, while the values pass through Q as
            // literals.
            Db().AbrirRecordset(QStringLiteral("select * from MV_ASIENTOS where tc = ") + Q(tipoOrden) +
                                    QStringLiteral(" and SUCURSAL + NUMERO + LETRA = ") + Q(Clave) +
                                    QStringLiteral(" and cuenta = ") + Q(CuentaCodigo) + QStringLiteral(" and ") +
                                    QString::fromLatin1(c.columna) + QStringLiteral(" > 0"),
                                rs);
            if (rs.State() == ado::adStateOpen) {
              hay = !rs.Eof();
              Db().CierraRecordset(rs);
            }
          }))
        return false;
      // No matching line leaves this slot of rutas empty, which the joining below allows for.
      if (!hay) continue;
      // The file names are built from Tipo, so the certificate gets "100_IBR1.PDF" rather than
      // overwriting the order's own file. The query above keeps using tipoOrden for the same
      // reason.
      Tipo = QString::fromLatin1(c.tipo);
      if (!Paso([&] {
            asignaCopiaHtml();
            par(tipoOrden, QString::fromLatin1(c.reporte), c.compartida ? &seleccion : nullptr, QString());
          }))
        return false;
      rutas[i] = adjunto;
    }
    if (!rutas[0].trimmed().isEmpty() || !rutas[1].trimmed().isEmpty() || !rutas[2].trimmed().isEmpty()) {
      // A missing first certificate leaves a leading semicolon. With only the second one, "b",
      // this text becomes ";b", the full list "a;;b", and the loop below reduces it to "a;b".
      QString l = rutas[0].trimmed();
      if (!rutas[1].trimmed().isEmpty()) l += QLatin1Char(';') + rutas[1].trimmed();
      if (!rutas[2].trimmed().isEmpty()) l += QLatin1Char(';') + rutas[2].trimmed();
      ListaAdjuntos = primero + QLatin1Char(';') + l;
      while (ListaAdjuntos.contains(QStringLiteral(";;"))) ListaAdjuntos.replace(QStringLiteral(";;"), QStringLiteral(";"));
    } else {
      ListaAdjuntos = primero;
    }
  } else {
    // The generator gets a copy of the type, so a change it makes there does not reach the file
    // names or the caller.
    if (!Paso([&] {
          QString t = Tipo;
          ModGlobal::GeneraAuxiliarComprobantes(t, suc, nro, letra, QStringLiteral("0"), 3, QString(), QString(), QString(),
                                                QString(), QString(), QString(), QString(), false);
        }))
      return false;
    if (!Paso([&] { par(Tipo, Tipo, &seleccion, QStringLiteral("Todos")); })) return false;
    ListaAdjuntos = adjunto;
  }
  // The mail's subject and record need the order's type, not that of the last certificate.
  if (!tipoOrden.isEmpty()) Tipo = tipoOrden;
  // A screen run has done its work once the reports are shown; false keeps the caller from loading
  // the mail form.
  if (PorPantalla) return false;
  WebBrowserVisible = true;
  ArchivoWeb = ModGlobal::GeneraArchivoPie();
  if (vista_) vista_->Refresca();
  return true;
}

// A forced run needs no rule and takes its directness from Modo(); otherwise a row of v_ma_email
// must match the type, or no mail is prepared. Both roads export first and then hand the list of
// files to CargaFormularioEnvio.
void EnvioCorreo::VerificaeMail(QString& CuentaCodigo, QString& Tipo, QString& Clave, bool PorPantalla, bool ForzarEnvio,
                                const QString& eMailFijo) {
  if (!Cargado) Form_Load();
  if (ChkAutomatico) ForzarEnvio = true;
  QString lista;
  // Cleared so that the clean-up at the end of CargaFormularioEnvio cannot act on the copy of an
  // earlier run.
  CopiaHtml.clear();
  if (ForzarEnvio) {
    const bool directo = Modo() == 1;
    // With the screen flag left on, PreparaAdjuntos would return false and the forced mail would
    // never be loaded.
    PorPantalla = false;
    bool seguir = true;
    // A forced mail without a type has no voucher to export: the form is loaded with an empty
    // list.
    if (!Tipo.trimmed().isEmpty()) seguir = PreparaAdjuntos(CuentaCodigo, Tipo, Clave, PorPantalla, lista);
    if (seguir) CargaFormularioEnvio(directo, lista, false, {}, {}, {}, {}, eMailFijo, CuentaCodigo, Tipo, Clave);
  } else {
    ado::Recordset rs;
    bool hay = false;
    if (!Paso([&] {
          // The type is searched anywhere inside codigoactivador, so one rule can serve several
          // types. Rules marked baja are left out, and the first row found is the one used.
          Db().AbrirRecordset(QStringLiteral("select * from v_ma_email where codigoactivador like ") +
                                  Q(QStringLiteral("%") + Tipo.trimmed() + QStringLiteral("%")) +
                                  QStringLiteral(" and baja = 0"),
                              rs);
          hay = rs.State() == ado::adStateOpen && !rs.Eof();
        }))
      return;
    if (hay) {
      // Null and empty are tested before the conversion. A rule with no value here counts as
      // needing confirmation, so the window is shown.
      const vb::Variant sin = rs.Fields(QStringLiteral("SinConfirmacion")).Value();
      const bool directo = !sin.IsNull() && !sin.IsEmpty() && vb::CBool(sin);
      // The rule's texts are copied out before the recordset is closed, since PreparaAdjuntos
      // opens recordsets and prints in between.
      const QString de = Texto(rs.Fields(QStringLiteral("De")).Value());
      const QString para = Texto(rs.Fields(QStringLiteral("Para")).Value());
      const QString asunto = Texto(rs.Fields(QStringLiteral("Asunto")).Value());
      const QString mensaje = Texto(rs.Fields(QStringLiteral("mensaje")).Value());
      Db().CierraRecordset(rs);
      if (PreparaAdjuntos(CuentaCodigo, Tipo, Clave, PorPantalla, lista))
        CargaFormularioEnvio(directo, lista, true, de, para, asunto, mensaje, eMailFijo, CuentaCodigo, Tipo, Clave);
    } else if (rs.State() == ado::adStateOpen) {
      Db().CierraRecordset(rs);
    }
  }
  // A direct send has already unloaded the form in CargaFormularioEnvio, hence the test.
  if (Cargado) Unload();
}

void EnvioCorreo::CargaFormularioEnvio(bool directo, const QString& ListaAdjuntos, bool regla, const QString& reglaDe,
                                       const QString& reglaPara, const QString& reglaAsunto, const QString& reglaMensaje,
                                       const QString& eMailFijo, const QString& CuentaCodigo, const QString& Tipo,
                                       const QString& Clave) {
  if (!Paso([&] {
        ArchivoWeb = ModGlobal::GeneraArchivoPie();
        MostrarAntes = !directo;
        TC = Tipo;
        idcomprobante = Clave;
        Cuenta = CuentaCodigo;
        txtAttach = ListaAdjuntos;
        // The publishing step reads archAdjunto first and falls back to txtAttach only when it is
        // empty, so both start with the same list.
        archAdjunto = ListaAdjuntos;
      }))
    return;
  // Runs as a step of its own inside the caller's step. Its result is ignored: if the operator
  // aborts the lookup, the subject simply ends without a description.
  auto descripcion = [&] {
    QString d;
    Paso([&] { d = Texto(Db().DatosTabla(QStringLiteral("ma_cuentas"), Cuenta, QStringLiteral("descripcion"))).trimmed(); });
    return d;
  };
  if (!Paso([&] {
        if (Cuenta.trimmed().isEmpty()) return;
        txtParaWhatsapp = Texto(Db().DatosTabla(QStringLiteral("vt_clientes"), Cuenta, QStringLiteral("fax"))).trimmed();
        LblMailWSapp = txtParaWhatsapp;
      }))
    return;
  if (!Paso([&] {
        if (!regla) {
          // Without a rule only blank fields are filled, so a sender, recipient or subject already
          // set survives. The rule branch below overwrites all four fields.
          if (TXTFIELDS[0].trimmed().isEmpty()) TXTFIELDS[0] = ModGlobal::Cfg(QStringLiteral("email_de")).trimmed();
          if (!Cuenta.trimmed().isEmpty() && TXTFIELDS[1].trimmed().isEmpty())
            TXTFIELDS[1] = !eMailFijo.isEmpty() ? eMailFijo : ModGlobal::MailsContactoCpte(Tipo, Cuenta);
          if (TXTFIELDS[2].trimmed().isEmpty())
            TXTFIELDS[2] = Tipo + QLatin1Char(' ') + Clave + QLatin1Char(' ') + descripcion();
        } else {
          TXTFIELDS[0] = reglaDe;
          // The fixed address wins, then the contacts of the account for this type, and the rule's
          // own recipient only when both give nothing.
          TXTFIELDS[1] = !eMailFijo.isEmpty() ? eMailFijo : ModGlobal::MailsContactoCpte(Tipo, Cuenta);
          if (TXTFIELDS[1].trimmed().isEmpty()) TXTFIELDS[1] = reglaPara;
          // Subject "Factura", type FCC and key K1 give "Factura(FCC K1) " followed by the
          // account's description.
          TXTFIELDS[2] = reglaAsunto + QLatin1Char('(') + Tipo + QLatin1Char(' ') + Clave + QStringLiteral(") ") + descripcion();
          TXTFIELDS[3] = reglaMensaje;
        }
      }))
    return;
  // Must follow the filling of the fields: ObtenerLink finds the contact from the recipient and
  // rewrites the message text.
  if (vb::IgualSinEspacios(Tipo, "PR") && vb::IgualSinEspacios(GeneralinkPrespuesto, "SI")) {
    if (!Paso([&] {
          const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(Clave);
          PublicacionEnvio::Actual().ObtenerLink(*this, clave.Sucursal(), clave.Numero(), clave.Letra(), true, QString(),
                                                 ListaAdjuntos);
        }))
      return;
  }
  WebBrowserVisible = false;
  AltoMensaje = 5460;
  CargaMensaje();
  MostrarAntes = false;
  if (vista_) vista_->Refresca();
  if (directo) {
    cmdSend_Click();
    if (Cargado) Unload();
  } else {
    pSalir = false;
    MostrarAntes = true;
    if (VistaParaMostrar()) vista_->MuestraModal();
  }
  // The export's HTML copy, when one was written (none on a forced mail without a type).
  if (!CopiaHtml.isEmpty() && QFileInfo::exists(CopiaHtml)) Paso([&] {
      // Raised inside the step so that the common dialog appears and the operator can retry the
      // deletion.
      if (!QFile::remove(CopiaHtml))
        vb::Raise(75, QStringLiteral("VerificaeMail"), QStringLiteral("No se pudo borrar el archivo ") + CopiaHtml);
    });
}

}  // namespace sending
