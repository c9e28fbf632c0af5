// The article window's save and cancel, and the window as the voucher's slots open it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "articles/ArticuloAlta.h"
#include "articles/widgets/FrmArtAlta.h"
#include "articles/widgets/FrmDespacho.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "transfer/ModGruposEmp.h"

namespace articles {

namespace {

// After the commit: the picture stored under the code (or the files of a removed one deleted)
// and the row replayed into the other databases, only while the window shows a picture.
void ImagenYReplica(const ArticuloVentana& a, const QString& codigo, const QString& rutaImagenes) {
  // HayImagen was copied when the save began. Without a picture neither the files nor the other
  // databases are touched from here.
  if (!a.HayImagen) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString codigo25 = db.SQLValue(vb::Variant(util::CodigoSQL(codigo, 25)));
  const QString ruta = vb::Trim(a.RutaImagen);
  if (!ruta.isEmpty()) {
    // The folder is passed as a local copy and guardado receives the path to store. The row is
    // updated just when the thumbnails were made, so it does not point to files that could not be
    // written.
    QString carpeta = rutaImagenes, guardado;
    if (Rt_ImgThumbs::GeneraMiniaturas(carpeta, ruta, vb::Trim(codigo), 0, guardado, true))
      db.EjecutaConsultaSQL(QStringLiteral("UPDATE V_MA_ARTICULOS SET IMAGEN = NULL, DESDETRIGGER = 1, RUTAIMAGEN = ") +
                            db.SQLValue(vb::Variant(guardado)) + QStringLiteral(" WHERE IDARTICULO = ") + codigo25);
  } else {
    Rt_ImgThumbs::BorraArchivosImagen(rutaImagenes, vb::Trim(codigo), 0);
  }
  // Comes after the picture update so that the replayed row already has its new path. codigo25 is
  // already quoted for SQL.
  QString tabla = QStringLiteral("V_MA_ARTICULOS");
  ModGruposEmp::ActualizaGEmpresas(tabla, 2, codigo25);
}

}  // namespace

// Copies the window into a plain structure, lets the free function of the same name save it, and
// shows the outcome in the fields. Campo() is used without a null test, so the names listed here
// must exist as data fields of the window.
void FrmArtAlta::AltaArticulos() {
  ArticuloVentana a;
  const auto texto = [this](const char* df) { return Campo(QString::fromLatin1(df))->text(); };
  a.IdArticulo = texto("IdArticulo");
  a.Descripcion = texto("Descripcion");
  a.Precio = texto("Precio");
  a.IdUnidad = texto("IdUnidad");
  a.IdRubro = texto("IdRubro");
  a.IdTipo = texto("IdTipo");
  a.IdFamilia = texto("IdFamilia");
  a.Costo = texto("Costo");
  a.Codigo = texto("Codigo");
  a.TasaIVA = texto("TasaIVA");
  a.Utl_P1 = texto("Utl_P1");
  a.CodigoArtProveedor = texto("CodigoArtProveedor");
  a.CuentaProveedor = texto("CuentaProveedor");
  a.RutaImagen = texto("RutaImagen");
  a.DescRubro = TxtDesc[0]->text();
  a.DescTipo = TxtDesc[1]->text();
  a.DescUnidad = TxtDesc[2]->text();
  // Keeps the three-dot placeholder from being taken for a real description.
  const auto rotulo = [](QLabel* l) { return l->text() == QLatin1String("...") ? QString() : l->text(); };
  a.LblRubro = rotulo(lblDesc[0]);
  a.LblTipo = rotulo(lblDesc[1]);
  a.LblUnidad = rotulo(lblDesc[2]);
  a.Exento = ChkFields[0]->isChecked();
  a.Pesable = ChkFields[1]->isChecked();
  a.HayImagen = HayImagen();
  const QString carpeta = RutaImagenes;
  // The callback does the picture and replication work for the code that was saved; it holds its
  // own copy of the folder. The codes are read back from the structure afterwards because the save
  // can fill or change them.
  const ResultadoGrabacion r = articles::AltaArticulos(
      a, LargoCodigo, [carpeta](const ArticuloVentana& v, const QString& codigo) { ImagenYReplica(v, codigo, carpeta); });
  Campo(QStringLiteral("IdArticulo"))->setText(vb::Trim(a.IdArticulo));
  Campo(QStringLiteral("IdRubro"))->setText(vb::Trim(a.IdRubro));
  Campo(QStringLiteral("IdTipo"))->setText(vb::Trim(a.IdTipo));
  Campo(QStringLiteral("IdUnidad"))->setText(vb::Trim(a.IdUnidad));
  Campo(QStringLiteral("Codigo"))->setText(vb::Trim(a.Codigo));
  ArticuloExistente = r.Existente;
  ArticuloNuevo = !r.Existente;
  // A null list means "no change"; an empty but non-null one would clear pIdLista.
  if (!r.ListaPrecio.isNull()) pIdLista = r.ListaPrecio;
  // A save that wrote nothing counts as an error even if none was reported, so CmdAlta_Click()
  // does not clear the fields.
  HayError = r.HayError || !r.Escrito;
  if (r.Escrito) {
    pAceptar = true;
    CodArtNuevo = r.CodArtNuevo;
  }
}

void FrmArtAlta::CmdAlta_Click() {
  // Tells the field checks not to recalculate prices while saving.
  Grabando = true;
  if (!vb::Trim(Campo(QStringLiteral("Descripcion"))->text()).isEmpty()) {
    AltaArticulos();
    if (!HayError) {
      // Inicializa() blanks the status line, so the message has to follow it; CodArtNuevo survives
      // the reset and can be shown.
      Inicializa();
      Estado(QStringLiteral("Se ha grabado correctamente el articulo ") + CodArtNuevo, Qt::white);
    }
  }
  // Opened from a sales line, the window closes after one attempt, whether or not an article was
  // written, and pAceptar tells the caller which. Opened from the menu, it stays for the next
  // article.
  if (!DesdeConsulta) {
    hide();
    done(pAceptar ? QDialog::Accepted : QDialog::Rejected);
  }
}

void FrmArtAlta::cmdCancelar_Click() {
  pAceptar = false;
  GrabaValores();
  hide();
  done(QDialog::Rejected);
}

voucher::ResultadoAltaArticulo AbreAltaArticulo(const QString& codigo, const QString& lista, bool desdeConsulta) {
  FrmArtAlta w;
  w.DesdeConsulta = desdeConsulta;
  w.Form_Load();
  // Set after Form_Load() because Inicializa() overwrites the list and can clear the barcode;
  // values given earlier could be lost.
  w.pIdLista = lista;
  w.TXTFIELDS[8]->setText(codigo);
  ui::Operador::Actual().ShowModal(&w, QStringLiteral("FrmArtAlta"));
  return {w.pAceptar, w.CodArtNuevo};
}

// The voucher's line check enters here; false makes the window close after F2.
voucher::ResultadoAltaArticulo DespachoVentana::FrmArtAlta(const QString& codigo, const QString& lista) {
  return AbreAltaArticulo(codigo, lista, false);
}

}  // namespace articles
