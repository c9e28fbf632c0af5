#include "printing/reports/NombreReporte.h"

#include <QRegularExpression>

#include "common/forms/Archivos.h"
#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "printing/reports/ArchivoReporte.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

// The name the library reports, or the environment's when it gives none.
QString NombreOEntorno(const QString& nombre, const char* variable) {
  const QString n = nombre.trimmed();
  return n.isEmpty() ? qEnvironmentVariable(variable).trimmed() : n;
}

// A voucher date as stored: the tax authority's yyyymmdd, or a date text of the workstation's
// settings. A value that is no date raises.
vb::DateValue FechaDe(const vb::Variant& valor) {
  const QString texto = util::TextoCampo(valor).trimmed();
  static const QRegularExpression kAnsi(QStringLiteral("^\\d{8}$"));
  if (kAnsi.match(texto).hasMatch()) {
    return vb::CDate(vb::Variant(texto.left(4) + QLatin1Char('-') + texto.mid(4, 2) + QLatin1Char('-') + texto.mid(6, 2)));
  }
  return vb::CDate(valor);
}

// One choice of the report files of one call.
class Eleccion {
 public:
  Eleccion(const QString& nombre, const QString& clavePuesto, ArchivosCopias& archivos, const QString& idComprobante)
      : db_(ModGlobal::Estado().DbDllPrincipal()),
        nombre_(nombre),
        clavePuesto_(clavePuesto),
        archivos_(archivos),
        id_(idComprobante) {}
  ~Eleccion() { db_.CierraRecordset(rs_); }

  QString Elige() {
    data::CorrerPasos({[this] { return Puesto(); }, [this] { return Electronico(); }, [this] { return FilaDelPuesto(); },
                       [this] { return FilaDelReporte(); }, [this] { return SinFila(); }, [this] { return Remito(); },
                       [this] { return FormularioElectronico(); }},
                      ModGlobal::ManejadorMensajeError(QStringLiteral("NombreReporte$")));
    return resultado_;
  }

 private:
  // 1-2. The workstation and Windows user; the type before the first "-".
  bool Puesto() {
    pc_ = NombreOEntorno(util::NombrePC(), "COMPUTERNAME");
    usuario_ = NombreOEntorno(util::UsuarioWindows(), "USERNAME");
    const qsizetype guion = nombre_.indexOf(QLatin1Char('-'));
    tc_ = guion < 0 ? QString() : nombre_.left(guion);
    return true;
  }
  // 3-5. The electronic record (under the full type), then the export types' printed name.
  bool Electronico() {
    Abre(QStringLiteral("select * from V_MV_CPTE_ELECTRONICOS WHERE TC=") + Literal(tc_) + QStringLiteral(" AND IDCOMPROBANTE=") +
         Literal(id_.trimmed()));
    if (HayFila()) {
      electronico_ = true;
      fechaCpte_ = rs_.Fields(QStringLiteral("Fecha_CPTE")).Value();
    }
    db_.CierraRecordset(rs_);
    if (vb::Igual(nombre_, "EEFC-E") || vb::Igual(nombre_, "EENC-E") || vb::Igual(nombre_, "EEND-E")) nombre_ = nombre_.mid(2);
    base_ = nombre_;
    return true;
  }
  // 6-7. The row of this workstation and user (blank switch), or of the name (any other).
  bool FilaDelPuesto() {
    const QString busca = clavePuesto_.trimmed().isEmpty() ? pc_ + QLatin1Char('|') + usuario_ + QLatin1Char('|') + base_ : base_;
    if (!AbreFila(busca)) return true;
    filaPuesto_ = true;
    ArchivosDeFila();
    return true;
  }
  // 8. The report's own row.
  bool FilaDelReporte() {
    if (elegido_ || !AbreFila(base_)) return true;
    ArchivosDeFila();
    return true;
  }
  // 9. The payment-order settlement's fallback rows, else the program-folder default.
  bool SinFila() {
    if (elegido_) return true;
    if (vb::Igual(base_, "LiqOpg")) {
      Abre(QStringLiteral("SELECT * FROM TA_REPORTES  with(nolock)  WHERE NOMBRE = 'OPG-X' OR NOMBRE = 'PG-X' "));
      if (HayFila()) {
        resultado_ = Resuelve(Columna(1));
        for (int n = 1; n <= 4; ++n) archivos_[n] = Resuelve(Columna(n));
        db_.CierraRecordset(rs_);
        return true;
      }
      db_.CierraRecordset(rs_);
    }
    resultado_ = Resuelve(QString());
    for (int n = 1; n <= 4; ++n) archivos_[n] = Resuelve(QString());
    return true;
  }
  // 10. A delivery note of letter R: the form of its business unit's folder, or of the
  // configured forms folder when the unit has none.
  bool Remito() {
    if (!vb::Igual(tc_.trimmed(), "RM") || !id_.endsWith(QLatin1Char('R'), Qt::CaseInsensitive)) return true;
    const QString unidad = util::TextoCampo(db_.DatosTabla(QStringLiteral("V_MV_CPTE"), id_, QStringLiteral("UNEGOCIO"),
                                                           QStringLiteral("IDCOMPROBANTE"), vb::Variant(8),
                                                           QStringLiteral(" TC='RM' AND IDCOMPROBANTE=") + Literal(id_)));
    if (unidad.trimmed().isEmpty()) return true;
    Abre(QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE CODIGO=") + Literal(util::CodigoSQL(unidad, 4)));
    const QString carpeta = HayFila() ? util::TextoCampo(rs_.Fields(QStringLiteral("ruta_reporte"))).trimmed() : QString();
    db_.CierraRecordset(rs_);
    if (!carpeta.isEmpty()) {
      TomaRemito(util::CarpetaConBarra(carpeta) + QStringLiteral("RM-R.rpt"));
      return true;
    }
    const QString formularios = ModGlobal::Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed();
    if (!formularios.isEmpty()) TomaRemito(util::CarpetaConBarra(formularios) + QStringLiteral("RM-R.rpt"));
    return true;
  }
  // 11. The electronic form of the forms folder: with QR from FechaInicioeFacQR on.
  bool FormularioElectronico() {
    if (!electronico_) return true;
    QString inicioQR = ModGlobal::Cfg(QStringLiteral("FechaInicioeFacQR")).trimmed();
    if (inicioQR.isEmpty()) inicioQR = QStringLiteral("01/03/2021");
    QString carpeta;
    if (id_.trimmed().isEmpty()) {
      carpeta = CarpetaConfigurada();
    } else {
      Abre(QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(PDV)=") + Literal(id_.left(4).trimmed()));
      if (!HayFila()) {
        if (!filaPuesto_) carpeta = CarpetaConfigurada();
      } else {
        const QString usaefc = util::TextoCampo(rs_.Fields(QStringLiteral("usaefc"))).trimmed();
        const QString ruta = util::TextoCampo(rs_.Fields(QStringLiteral("ruta_reporte"))).trimmed();
        carpeta = (usaefc == QLatin1String("1") || vb::Igual(usaefc, "true")) && !ruta.isEmpty() ? ruta : CarpetaConfigurada();
      }
      db_.CierraRecordset(rs_);
    }
    if (carpeta.isEmpty()) return true;
    QString candidato = util::CarpetaConBarra(carpeta) + QStringLiteral("e") + base_ + QStringLiteral(".RPT");
    if (vb::CDate(vb::Variant(inicioQR)).serial > FechaDe(fechaCpte_).serial) {
      candidato.replace(QStringLiteral(".RPT"), QStringLiteral("_SINQR.RPT"), Qt::CaseInsensitive);
    }
    resultado_ = Resuelve(candidato);
    for (int n = 1; n <= 4; ++n) archivos_[n] = resultado_;
    return true;
  }

  // The forms folder of this workstation, else the general one (may be blank).
  QString CarpetaConfigurada() const {
    const QString propia = ModGlobal::Cfg(pc_ + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).trimmed();
    return propia.isEmpty() ? ModGlobal::Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed() : propia;
  }
  // The delivery-note form, used as it is when it can be read.
  void TomaRemito(const QString& ruta) {
    if (!ModGlobal::ExisteArchivo(ruta)) return;
    resultado_ = ruta;
    for (int n = 1; n <= 4; ++n) archivos_[n] = ruta;
  }
  // The files of the row read: the report and copy 1 from Archivo; copies 2 to 4 from their
  // columns, a blank one repeating the copy before.
  void ArchivosDeFila() {
    elegido_ = true;
    const QString columnas[5] = {QString(), Columna(1), Columna(2), Columna(3), Columna(4)};
    db_.CierraRecordset(rs_);
    resultado_ = Resuelve(columnas[1]);
    archivos_[1] = Resuelve(columnas[1]);
    for (int n = 2; n <= 4; ++n) {
      archivos_[n] = columnas[n].trimmed().isEmpty() ? archivos_[n - 1] : Resuelve(columnas[n]);
    }
  }
  bool AbreFila(const QString& nombre) {
    Abre(QStringLiteral("SELECT * FROM TA_REPORTES  with(nolock)  WHERE NOMBRE = ") + Literal(nombre.trimmed()));
    if (HayFila()) return true;
    db_.CierraRecordset(rs_);
    return false;
  }
  QString Columna(int n) {
    return util::TextoCampo(rs_.Fields(n == 1 ? QStringLiteral("Archivo") : QStringLiteral("Archivo%1").arg(n)));
  }
  QString Resuelve(const QString& archivo) const { return ObtieneArchivoReporte(archivo, base_); }
  QString Literal(const QString& texto) const { return db_.SQLValue(vb::Variant(texto)); }
  void Abre(const QString& sql) { db_.AbrirRecordset(sql, rs_); }
  bool HayFila() { return rs_.State() == ado::adStateOpen && !rs_.Eof(); }

  data::DB_Dll& db_;
  QString nombre_;
  const QString clavePuesto_;
  ArchivosCopias& archivos_;
  const QString id_;
  ado::Recordset rs_;
  QString pc_;
  QString usuario_;
  QString tc_;
  QString base_;
  QString resultado_;
  bool electronico_ = false;
  vb::Variant fechaCpte_;
  bool filaPuesto_ = false;
  bool elegido_ = false;
};

}  // namespace

QString NombreReporte(const QString& NombreDelReporte, const QString& ClavePuesto, ArchivosCopias& Archivos,
                      const QString& IdComprobante) {
  return Eleccion(NombreDelReporte, ClavePuesto, Archivos, IdComprobante).Elige();
}

}  // namespace ModGlobal
