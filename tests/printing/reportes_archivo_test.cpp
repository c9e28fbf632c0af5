// The file printed for one report-file value: bare names completed in the program folder, the
// type's short form and the purchase form as fallbacks, the operator warned of a missing file,
// and the local copy in the cache of the workstation's temporary folder.
#include <QDateTime>
#include <QFileInfo>

#include "platform/ui/MsgBox.h"
#include "platform/util/Sistema.h"
#include "printing/reports/ArchivoReporte.h"
#include "reportes_base.h"

namespace reportestest {
namespace {

using ui::OperadorGuionado;

class ArchivoReporte : public BaseReportes {
 protected:
  // The warning of a missing file, as the operator reads it.
  QString Aviso(const QString& archivo, const QString& nombre) const {
    // Both paths in the text are complete ones. The form named as the substitute is always the
    // program folder's nombre.rpt, even if that file does not exist either.
    return QStringLiteral("No se encuentra el Archivo ") + archivo + QStringLiteral(" (") + nombre +
           QStringLiteral(") por favor verifique la configuracion de Reportes\r\n Se tomara en su lugar el formulario ") +
           Programa() + nombre + QStringLiteral(".rpt");
  }
  // The result ends in "/", so a subfolder's name can be appended directly.
  QString Cache() const { return util::CarpetaTemporal() + kCache; }
  static inline const QString kCache = QStringLiteral("QRV_RPT_CACHE/");
};

struct CasoEleccion {
  const char* caso;
  QStringList archivos;  // made in the program folder ("@" stands for another folder of the test)
  const char* archivo;   // the value; "@" stands for that other folder
  const char* nombre;
  const char* esperado;  // the path chosen, in the program folder ("@": the other folder)
  const char* faltante;  // the file the warning names ("" no warning; "@": the other folder)
};

TEST_P(ArchivoReporte, TheFileChosenForAValueWithTheCacheOff) {
  // The default path is returned even when no such file exists: "FC-A" with no forms at all still
  // gives FC-A.rpt. In that row the value is empty, so the file the warning names is the program
  // folder followed by the bare ending ".rpt".
  const CasoEleccion casos[] = {
      {"a bare name is a file of the program folder", {"FACTURA.rpt"}, "FACTURA", "FC-A", "FACTURA.rpt", ""},
      {"a name with its ending too", {"FACTURA.RPT"}, "FACTURA.RPT", "FC-A", "FACTURA.RPT", ""},
      {"no value: the report's own file", {"FC-A.rpt", "FC.RPT"}, "", "FC-A", "FC-A.rpt", ""},
      {"no value, no file of the name: the type's short form", {"FC.RPT"}, "", "FC-A", "FC.RPT", ""},
      {"the short form of a three-letter type", {"NCE.RPT"}, "", "NCE-A", "NCE.RPT", ""},
      {"the short form of a four-letter type", {"TKFC.RPT"}, "", "TKFC-B", "TKFC.RPT", ""},
      {"a purchase type without a form: the purchase form", {"CpteCompras.RPT"}, "", "FCC-A", "CpteCompras.RPT", ""},
      {"a purchase type's own name", {"CpteCompras.RPT"}, "", "FCC", "CpteCompras.RPT", ""},
      {"a sales type without any form: warned, the default", {}, "", "FC-A", "FC-A.rpt", ".rpt"},
      {"a missing named file: warned, the default", {}, "FACTURA", "NC-B", "NC-B.rpt", "FACTURA.rpt"},
      {"a full path in another folder", {"@eFC-A.RPT"}, "@eFC-A.RPT", "FC-A", "@eFC-A.RPT", ""},
      {"a missing full path: warned, the default", {"FC-A.rpt"}, "@eFC-A.RPT", "FC-A", "FC-A.rpt", "@eFC-A.RPT"},
  };
  // With the cache on, the call answers with the path of a copy, which could not be compared with
  // the source paths in the table.
  SinCache();
  int n = 0;
  for (const CasoEleccion& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case in folders of its own.
    const QString programa = Carpeta(QStringLiteral("programa%1").arg(++n));
    // The counter was raised when the program folder was made, so both folders of a case carry the
    // same number and no file from an earlier case can serve as a fallback in this one.
    const QString otra = Carpeta(QStringLiteral("otra%1").arg(n));
    util::ImpresorReportes::Actual().FijaCarpetaPrograma(programa);
    // Turns a table entry into a path: "@eFC-A.RPT" is eFC-A.RPT in the other folder, and anything
    // else is in the program folder. The text is simply appended, so both folders must end in a
    // separator.
    const auto ruta = [&](const QString& t) { return t.startsWith('@') ? otra + t.mid(1) : programa + t; };
    for (const QString& a : c.archivos) Archivo(ruta(a));
    const QString valor = QString::fromLatin1(c.archivo);
    const QString faltante = QString::fromLatin1(c.faltante);
    // A reply is queued only for the rows that expect the warning; the others must get through
    // without a dialog.
    if (!faltante.isEmpty()) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("No se encuentra el Archivo"));
    QString elegido;
    try {
      // A bare name is passed as it stands, not through ruta, because completing it with the
      // program folder is part of what is tested.
      elegido = ModGlobal::ObtieneArchivoReporte(valor.startsWith('@') ? otra + valor.mid(1) : valor,
                                                 QString::fromLatin1(c.nombre));
    } catch (const OperadorGuionado::Inesperado& e) {
      // The exception becomes an ordinary failure with the dialog's text, so the loop can go on to
      // the remaining cases.
      ADD_FAILURE() << e.mensaje.toStdString();
    }
    EXPECT_EQ(elegido.toStdString(), ruta(QString::fromLatin1(c.esperado)).toStdString());
    if (faltante.isEmpty()) {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join(" | ").toStdString();
    } else {
      ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
      const OperadorGuionado::Caja caja = puesto.operador.Ultima();
      EXPECT_EQ(caja.prompt.toStdString(), Aviso(ruta(faltante), QString::fromLatin1(c.nombre)).toStdString());
      EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al Operador"));
      EXPECT_EQ(caja.icono, ui::vbCritical);
      EXPECT_EQ(caja.botones, ui::vbOKOnly);
    }
    // Empties the operator's record; otherwise this case's warning would be counted in the next
    // one, which expects none or exactly one.
    puesto.operador.Limpiar();
  }
}

TEST_P(ArchivoReporte, TheCacheOffWhateverTheCaseAndBlanksOfTheKey) {
  const QString fuente = Archivo(Programa() + QStringLiteral("FC-A.rpt"));
  for (const char* valor : {"SI", " si ", "Si"}) {
    // The key is compared without regard to case or surrounding blanks, and while it is on the
    // source's own path comes back.
    Clave(QStringLiteral("RPT_SinCache"), QString::fromLatin1(valor));
    EXPECT_EQ(ModGlobal::ObtieneArchivoReporte(QString(), QStringLiteral("FC-A")), fuente) << valor;
  }
  Clave(QStringLiteral("RPT_SinCache"), QStringLiteral("NO"));
  EXPECT_TRUE(ModGlobal::ObtieneArchivoReporte(QString(), QStringLiteral("FC-A")).startsWith(Cache()))
      << "the copies are in the workstation's own temporary folder";
}

// The copy's name: the source's name, its last-modified time and its length.
QString NombreCopia(const QString& fuente, const QString& base, const QString& ext) {
  // The time and length are read from the disk at each call, so the name is right only if it is
  // computed after the last write to the source. A source of 3 bytes stamped 2023-07-05 14:03:09
  // gives FC_20230705140309_3.rpt.
  const QFileInfo i(fuente);
  return base + QLatin1Char('_') + i.lastModified().toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') +
         QString::number(i.size()) + ext;
}

void FijaHora(const QString& ruta, const QDateTime& cuando) {
  QFile f(ruta);
  // ReadWrite keeps the contents, where WriteOnly alone would empty the file and change the length
  // that goes into the copy's name. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(cuando, QFileDevice::FileModificationTime));
}

QByteArray Contenido(const QString& ruta) {
  QFile f(ruta);
  // The marker separates a file that cannot be opened from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST_P(ArchivoReporte, ACopyInTheCacheRenewedWhenItsSourceChanges) {
  const QString carpeta = Carpeta(QStringLiteral("Formularios"));
  const QString sub = Cache() + ModGlobal::ArmaNombreCarpetaCache(carpeta) + QLatin1Char('/');
  const QString fc = carpeta + QStringLiteral("FC.rpt");
  const QString fcA = carpeta + QStringLiteral("FC_A.rpt");
  Archivo(fc, "uno");
  // A fixed time makes the copy's name predictable for the table. It has to be set after the
  // write, which stamps the file with the current time.
  FijaHora(fc, QDateTime(QDate(2023, 7, 5), QTime(14, 3, 9)));
  Archivo(fcA, "de la A");

  struct Paso {
    const char* paso;
    const char* archivo;
    // Null and empty differ here: {} leaves the source alone, while "" rewrites it with 0 bytes.
    QByteArray nuevo;  // the source rewritten first with this text (null: left alone)
    QDateTime hora;    // and this last-modified time
    const char* copia;  // the copy expected in the subfolder ("" the source itself)
    // An empty list means the subfolder is not checked in that step.
    QStringList quedan;  // the subfolder's files afterwards
  };
  // Another report of the same folder, cached first.
  const QString copiaA = ModGlobal::ObtieneArchivoReporte(fcA, QStringLiteral("FC-A"));
  EXPECT_EQ(copiaA, sub + NombreCopia(fcA, QStringLiteral("FC_A"), QStringLiteral(".rpt")));
  EXPECT_EQ(Contenido(copiaA), QByteArray("de la A"));
  // The steps depend on their order, since each starts from the subfolder the one before it left.
  // "dos" is as long as "uno", so the third step changes only the time; "cuatro" keeps that time,
  // so the fourth changes only the length, from 3 to 6.
  const Paso pasos[] = {
      {"the first print copies the file; FC_A's copy goes, its name matching FC_*.rpt", "FC.rpt", {}, {},
       "FC_20230705140309_3.rpt", {"FC_20230705140309_3.rpt"}},
      {"an unchanged source is not copied again", "FC.rpt", {}, {}, "FC_20230705140309_3.rpt", {}},
      {"a new time stamp makes a new copy; the older one goes", "FC.rpt", "dos",
       QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)), "FC_20240102080000_3.rpt", {"FC_20240102080000_3.rpt"}},
      {"a new length makes a new copy", "FC.rpt", "cuatro", QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)),
       "FC_20240102080000_6.rpt", {"FC_20240102080000_6.rpt"}},
      {"a file of 0 bytes is not cached", "FC.rpt", "", QDateTime(QDate(2024, 2, 1), QTime(9, 0, 0)), "",
       {"FC_20240102080000_6.rpt"}},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.paso);
    const QString fuente = carpeta + QString::fromLatin1(p.archivo);
    if (!p.nuevo.isNull()) {
      Archivo(fuente, p.nuevo);
      FijaHora(fuente, p.hora);
    }
    const QString antes = QString::fromLatin1(p.copia).isEmpty() ? QString() : sub + QString::fromLatin1(p.copia);
    // A copy that must not be made again is marked (same length) to see that it stays.
    const bool marcada = !antes.isEmpty() && QFileInfo::exists(antes);
    // The copy is overwritten with x's of its own length, so its name still fits. If the call
    // copied the source again, the x's would be gone; finding them afterwards proves that the
    // existing copy was used.
    if (marcada) Archivo(antes, QByteArray(QFileInfo(antes).size(), 'x'));
    const QString elegido = ModGlobal::ObtieneArchivoReporte(fuente, QStringLiteral("FC-A"));
    if (antes.isEmpty()) {
      EXPECT_EQ(elegido, fuente);
    } else {
      EXPECT_EQ(elegido.toStdString(), antes.toStdString());
      EXPECT_EQ(elegido, sub + NombreCopia(fuente, QStringLiteral("FC"), QStringLiteral(".rpt")));
      // A marked copy must still hold its x's; a new one must equal the source.
      EXPECT_EQ(Contenido(elegido), marcada ? QByteArray(QFileInfo(antes).size(), 'x') : Contenido(fuente));
    }
    // After the last step the 6-byte copy is still there: an empty source is returned directly and
    // removes nothing from the cache.
    if (!p.quedan.isEmpty()) {
      EXPECT_EQ(QDir(sub).entryList(QDir::Files).join(' ').toStdString(), p.quedan.join(' ').toStdString());
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(ArchivoReporte, TheCopyKeepsTheSourcesNameAndEnding) {
  const QString carpeta = Carpeta(QStringLiteral("Otros"));
  // The ending is in capitals on purpose: the copy must be named Remito_..., with .RPT and not
  // .rpt.
  const QString fuente = Archivo(carpeta + QStringLiteral("Remito.RPT"), "remito");
  const QString elegido = ModGlobal::ObtieneArchivoReporte(fuente, QStringLiteral("RM-R"));
  EXPECT_EQ(QFileInfo(elegido).fileName(), NombreCopia(fuente, QStringLiteral("Remito"), QStringLiteral(".RPT")));
  EXPECT_EQ(QFileInfo(elegido).absolutePath() + QLatin1Char('/'),
            Cache() + ModGlobal::ArmaNombreCarpetaCache(carpeta) + QLatin1Char('/'));
}

// This needs no database, so it is a plain TEST that runs once and not once per engine.
TEST(ArmaNombreCarpetaCache, TheSubfolderOfASourceFolder) {
  // A trailing separator and outer blanks do not change the name, and an empty folder falls back
  // to the prefix RPT. The suffixes are written out in full, so a change in how they are computed
  // shows up here.
  const struct {
    const char* carpeta;
    const char* nombre;
  } casos[] = {
      {"abc", "ABC_0000FC4200016566"},
      {"abc\\", "ABC_0000FC4200016566"},
      {"  abc  ", "ABC_0000FC4200016566"},
      {"", "RPT_0000000000000000"},
      {"C:\\", "C_00000857000009E9"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ModGlobal::ArmaNombreCarpetaCache(QString::fromLatin1(c.carpeta)).toStdString(), c.nombre) << c.carpeta;
  }
  // The same last folder name in two places: two subfolders.
  const QString local = ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("C:\\Sistemas\\Reportes\\"));
  const QString red = ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("\\\\servidor\\compartida\\Reportes\\"));
  EXPECT_TRUE(local.startsWith(QLatin1String("REPORTES_")));
  EXPECT_TRUE(red.startsWith(QLatin1String("REPORTES_")));
  // The readable part is the same for both, so only the 16 characters after it keep two folders
  // called Reportes from sharing a subfolder and removing each other's copies.
  EXPECT_NE(local, red);
  EXPECT_EQ(local, ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("c:\\sistemas\\reportes"))) << "letter case and the last separator";
  // Blanks and dots become "_", ":" goes, the name is cut to 20 characters.
  EXPECT_TRUE(ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("/srv/Formularios de la empresa.v2/"))
                  .startsWith(QLatin1String("FORMULARIOS_DE_LA_EM_")));
  EXPECT_TRUE(ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("/srv/a.b c/")).startsWith(QLatin1String("A_B_C_")));
  // The suffix has a fixed width of 16 characters, so a one-letter folder gives 2 + 16 = 18.
  EXPECT_EQ(ModGlobal::ArmaNombreCarpetaCache(QStringLiteral("/srv/x/")).size(), QStringLiteral("X_").size() + 16);
}

INSTANTIATE_TEST_SUITE_P(Motores, ArchivoReporte, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
}  // namespace reportestest
