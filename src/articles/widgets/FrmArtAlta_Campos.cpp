// The article window's fields: the initialisation for the next code, the loading of an existing
// article, the field checks and the related descriptions.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "articles/ArticuloAlta.h"
#include "articles/widgets/FrmArtAlta.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/ConsultaLike.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"

namespace articles {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString CfgT(const char* clave) { return vb::Trim(ModGlobal::Cfg(QString::fromLatin1(clave))); }
QString Columna(ado::Recordset& rs, const QString& columna) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(columna)));
}
// The state is tested first, so a recordset that is not open answers false before its field list
// is touched. It guards the reading of columns that a view or table may lack.
bool TieneColumna(ado::Recordset& rs, const QString& columna) {
  return rs.State() != 0 && rs.Fields().IndexOf(columna) >= 0;
}

}  // namespace

// repaint() draws the label at once instead of waiting for the event loop, so the text is on
// screen while a blocking lookup runs right after it.
void FrmArtAlta::Estado(const QString& texto, const QColor& fondo) {
  LblProceso->setText(texto);
  QPalette p = LblProceso->palette();
  p.setColor(QPalette::Window, fondo);
  LblProceso->setPalette(p);
  LblProceso->repaint();
}

// Drops the staged picture and the shown one together. HayImagen() goes by imglogo, so clearing
// just the label would still let the save treat the article as having a picture. The RutaImagen
// field is not touched here.
void FrmArtAlta::LimpiaImagen() {
  imglogo = QImage();
  imglogoRuta.clear();
  PicLogo->clear();
  PicLogo->setToolTip(QString());
}

// Readies the window for the next code. It resets the state flags, the last amounts, the
// descriptions and the picture, but leaves pAceptar and CodArtNuevo alone, so the code just saved
// can still be shown or returned afterwards.
void FrmArtAlta::Inicializa() {
  EsRetail = vb::Igual(CfgT("RETAIL"), "SI");
  // With ChkLimpiar ticked the typed values stay for the next article and just the article code is
  // emptied, so the next save does not start from the old code. The tax rate and the descriptions
  // are reset further down in both cases.
  if (!ChkLimpiar->isChecked()) {
    for (QLineEdit* c : TXTFIELDS) c->clear();
  } else {
    Campo(QStringLiteral("IdArticulo"))->clear();
  }
  TXTFIELDS[8]->selectAll();
  TXTFIELDS[8]->setFocus();
  LimpiaImagen();
  MaestroArticuloConIva = vb::Igual(CfgT("MaestroArticuloConIva"), "SI");
  lblPreciosIva->setVisible(MaestroArticuloConIva);
  if (EsRetail) {
    TXTFIELDS[2]->setEnabled(true);
    TXTFIELDS[2]->setVisible(true);
    TXTFIELDS[10]->setVisible(true);
    lbRubro4->setVisible(true);
    // In retail the label shows even when MaestroArticuloConIva is off, so this has to come after
    // the setVisible() that follows the setting.
    lblPreciosIva->setVisible(true);
  }
  pIdLista.clear();
  // The configured rate is read just while none is held. A rate taken from a loaded article
  // therefore carries over: after one at 10.5, TasaIvaActual is not zero and the next article
  // starts at 10.5 instead of PIVA.
  if (TasaIvaActual == vb::Currency()) TasaIvaActual = util::TextoAImporte(CfgT("PIVA"));
  // Under this executable name pIdLista stays empty; under any other the configured list is taken
  // and its name looked up for the caption.
  if (vb::Igual(ModGlobal::NombreEjecutable(), "QX_CARGACPRA")) {
    LblLista->setText(QStringLiteral("Lista: COMPRA"));
  } else {
    pIdLista = CfgT("Gour_ListaPR");
    const QString nombre = util::TextoCampo(Db().DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), util::CodigoSQL(pIdLista, 4),
                                                            QStringLiteral("Nombre"), QStringLiteral("IdLista")));
    LblLista->setText(QStringLiteral("Lista: ") + pIdLista + QStringLiteral(" ") + vb::Trim(nombre));
  }
  Campo(QStringLiteral("TasaIVA"))->setText(vb::CStr(vb::Variant(TasaIvaActual)));
  // Boxes 0 to 2 pair with lblDesc 0 to 2 (category, type, unit); the fourth box is left as it is.
  for (int i = 0; i < 3; ++i) TxtDesc[i]->clear();
  // Three dots stand for "no description". The code that copies these labels into the boxes or
  // into the save compares with this exact text and turns it into an empty one, so a change here
  // must be made there too.
  for (QLabel* l : lblDesc) l->setText(QStringLiteral("..."));
  for (QCheckBox* c : ChkFields) c->setChecked(false);
  Estado(QString(), Qt::white);
  Grabando = false;
  UltimoPrecio = vb::Currency();
  UltimoCosto = vb::Currency();
  ArticuloNuevo = true;
  ArticuloExistente = false;
  validado_.fill(false);
}

// Fills the window from RsArticulo, which must stay open on the article's row until this returns,
// because the last step still reads its barcode. The callers follow it with VerRelacion() for the
// descriptions and then close the recordset.
void FrmArtAlta::AsignarDatos() {
  // The class becomes part of a column name: class 2 reads precio2 from the price list, or Precio2
  // from the article row when no list is configured. An empty setting counts as class 1.
  ClasePrecio = CfgT("ClasePrecioVenta");
  if (ClasePrecio.isEmpty()) ClasePrecio = QStringLiteral("1");
  ArticuloExistente = true;
  ArticuloNuevo = false;
  // The DataField property of a field names its column; a field whose column is absent from the
  // row keeps the text it had.
  for (QLineEdit* c : TXTFIELDS) {
    const QString df = c->property("DataField").toString();
    if (TieneColumna(RsArticulo, df)) c->setText(vb::Trim(Columna(RsArticulo, df)));
  }
  Campo(QStringLiteral("Descripcion"))->setText(vb::Trim(Columna(RsArticulo, QStringLiteral("Descripcion"))));
  // A stored flag ticks its box, whatever form the engine gives the value in.
  for (QCheckBox* c : ChkFields) {
    const QString df = c->property("DataField").toString();
    // A value such as 1 passes the number test and 0 fails it. The word True is handled by the
    // statement after this one, so it does not depend on how a word converts to an amount.
    c->setChecked(TieneColumna(RsArticulo, df) && util::TextoAImporte(Columna(RsArticulo, df)) != vb::Currency() &&
                  !vb::Igual(Columna(RsArticulo, df), "False"));
    if (TieneColumna(RsArticulo, df) && vb::Igual(Columna(RsArticulo, df), "True")) c->setChecked(true);
  }
  Estado(QStringLiteral("EL PRODUCTO YA EXISTE EN LA BASE DE DATOS"), LblProceso->palette().color(QPalette::Window));
  CodArtNuevo = vb::Trim(Campo(QStringLiteral("IdArticulo"))->text());
  // From here on the configured list replaces the one the window held, including one set by the
  // caller.
  pIdLista = CfgT("Gour_ListaPR");
  QLineEdit* precio = Campo(QStringLiteral("Precio"));
  if (!pIdLista.isEmpty()) {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT precio") + ClasePrecio + QStringLiteral(" FROM v_ma_precios WHERE tipolista = 'V' AND idlista = ") +
                            Db().SQLValue(vb::Variant(util::CodigoSQL(pIdLista, 4))) + QStringLiteral(" AND idarticulo = ") +
                            Db().SQLValue(vb::Variant(util::CodigoSQL(CodArtNuevo, 25))),
                        rs);
    // An article without a row in the list keeps the price text the field already had.
    if (rs.State() != 0 && !rs.Eof()) precio->setText(vb::Trim(Columna(rs, QStringLiteral("Precio") + ClasePrecio)));
    Db().CierraRecordset(rs);
  } else if (TieneColumna(RsArticulo, QStringLiteral("Precio") + ClasePrecio)) {
    precio->setText(vb::Trim(Columna(RsArticulo, QStringLiteral("Precio") + ClasePrecio)));
  }
  QLineEdit* tasa = Campo(QStringLiteral("TasaIVA"));
  const vb::Currency t = util::TextoAImporte(tasa->text());
  // A zero or empty rate takes the configured PIVA. The result is written back so that the field
  // and TasaIvaActual agree before the price calculation reads the field.
  TasaIvaActual = t == vb::Currency() ? util::TextoAImporte(CfgT("PIVA")) : t;
  tasa->setText(vb::CStr(vb::Variant(TasaIvaActual)));
  // The last known amounts start from what was just loaded, so leaving price or cost unchanged
  // causes no recalculation in CompruebaCampo. The calculation comes after them because it may
  // change the price, and then moves UltimoPrecio along with it.
  UltimoPrecio = util::TextoAImporte(precio->text());
  UltimoCosto = util::TextoAImporte(Campo(QStringLiteral("Costo"))->text());
  CalculaPrecioVenta(QStringLiteral("Precio"), false);
  // The picture: its thumbnail, else a picture named after the code.
  const QString carpeta = Rt_ImgThumbs::RutaAbsolutaImagen(RutaImagenes);
  const QString codigo = vb::Trim(Campo(QStringLiteral("IdArticulo"))->text());
  bool mostrada = false;
  // Thumbnails are tried just for an article with a stored picture path, .bmp before .jpg: for
  // code 123, thumbs4/123.bmp and then thumbs4/123.jpg under the picture folder.
  if (!carpeta.isEmpty() && !vb::Trim(Columna(RsArticulo, QStringLiteral("RutaImagen"))).isEmpty()) {
    for (const char* ext : {".bmp", ".jpg"}) {
      const QString miniatura = carpeta + QStringLiteral("thumbs4/") + codigo + QString::fromLatin1(ext);
      if (QFileInfo::exists(miniatura)) {
        AsignarFoto(miniatura);
        mostrada = true;
        break;
      }
    }
  }
  if (!mostrada) {
    LimpiaImagen();
    if (!carpeta.isEmpty())
      for (const char* ext : {".bmp", ".jpg"}) {
        const QString imagen = carpeta + codigo + QString::fromLatin1(ext);
        if (QFileInfo::exists(imagen)) {
          AsignarFoto(imagen);
          // The path goes into the field as well, because the save builds the thumbnails from
          // RutaImagen and not from the image in memory.
          Campo(QStringLiteral("RutaImagen"))->setText(imagen);
          break;
        }
      }
  }
  bool error = false;
  QString mensaje;
  // Passing true refreshes the reference prices without overwriting the description just loaded.
  // With ChkBaseMaestra ticked, a picture obtained through the service takes the place of the one
  // staged above.
  ObtenerDescMaestra2025(vb::Trim(Columna(RsArticulo, QStringLiteral("codigobarra"))), error, mensaje, true);
}

// Stages a picture file for the save and shows it. A missing file or an unreadable image also
// drops the previous picture, so the window does not go on showing one that belongs to another
// article.
void FrmArtAlta::AsignarFoto(const QString& Imagen) {
  QFileInfo f(Imagen);
  if (!f.isFile() || !f.isReadable()) {
    LimpiaImagen();
    // Set after LimpiaImagen(), which empties the tool tip.
    PicLogo->setToolTip(QStringLiteral("No existe el archivo..."));
    return;
  }
  QImage leida;
  if (!leida.load(Imagen)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo leer la imagen ") + Imagen, ui::vbCritical,
                                  QStringLiteral("Aviso al operador!!!"));
    LimpiaImagen();
    return;
  }
  // Escalar_Imagen() draws from imglogo, so the image has to be staged before that call.
  imglogo = leida;
  imglogoRuta = Imagen;
  Escalar_Imagen();
  PicLogo->setToolTip(Imagen);
}

// Moves the code rather than copying it: CodArtNuevo is left empty, and a second call would blank
// the barcode field.
void FrmArtAlta::PonerCodigo() {
  Campo(QStringLiteral("Codigo"))->setText(vb::Trim(CodArtNuevo));
  CodArtNuevo.clear();
}

// Collects the amounts from the fields and leaves the arithmetic to the free function of the same
// name; the articles:: prefix is needed because this member hides it. campo names the field that
// changed, and desdeUtilidad is true when that was the margin.
void FrmArtAlta::CalculaPrecioVenta(const QString& campo, bool desdeUtilidad) {
  DatosPrecio d;
  d.Costo = util::TextoAImporte(Campo(QStringLiteral("Costo"))->text());
  d.Precio = util::TextoAImporte(Campo(QStringLiteral("Precio"))->text());
  d.TasaIVA = util::TextoAImporte(Campo(QStringLiteral("TasaIVA"))->text());
  d.Utilidad = util::TextoAImporte(Campo(QStringLiteral("Utl_P1"))->text());
  d.Exento = Chk(QStringLiteral("Exento"))->isChecked();
  d.MaestroConIva = MaestroArticuloConIva;
  const ResultadoPrecio r = articles::CalculaPrecioVenta(campo, desdeUtilidad, d);
  // Just the fields the result flags are rewritten. UltimoPrecio follows the computed price, so
  // the price field does not look edited when it is next checked.
  if (r.CambiaPrecio) {
    Campo(QStringLiteral("Precio"))->setText(r.TextoPrecio);
    UltimoPrecio = util::TextoAImporte(r.TextoPrecio);
  }
  if (r.CambiaUtilidad) Campo(QStringLiteral("Utl_P1"))->setText(r.TextoUtilidad);
}

// Runs the check of one field and then shows its message. validando_ stops re-entry: the check
// moves the focus itself, and a call that this leads to returns at once without disturbing
// HayError.
void FrmArtAlta::CampoValida(QLineEdit* campo) {
  if (!campo || validando_) return;
  validando_ = true;
  HayError = false;
  QString mensaje;
  // A failed step goes to the database layer's error dialog: Retry runs it again, Ignore goes on
  // with the next one, Abort leaves the check without showing a pending message.
  data::CorrerPasos(
      {[&] {
         CompruebaCampo(campo, mensaje);
         return true;
       },
       [&] {
         // Released before the message opens, so a check requested while the dialog is up or
         // closing is not swallowed.
         validando_ = false;
         if (HayError) ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador..."));
         return true;
       }},
      [](const data::ErrorCapturado& e, int) {
        return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("CAMPO_VALIDA")));
      });
  // Covers the Abort path, where the step that releases the flag does not run; otherwise later
  // checks would be skipped.
  validando_ = false;
}

// Picks the rule by the field's DataField; a field not named below passes unchecked. Failures are
// reported through HayError and mensaje, and CampoValida shows them. Some branches also load data,
// rewrite the field or move the focus.
void FrmArtAlta::CompruebaCampo(QLineEdit* campo, QString& mensaje) {
  const QString df = campo->property("DataField").toString();
  const QString texto = campo->text();
  const QString t = vb::Trim(texto);
  if (vb::Igual(df, "Codigo")) {
    // An empty barcode marks the article as new and makes no lookup, but the picture search and
    // the move to the price field at the end of the branch still apply.
    if (t.isEmpty()) {
      ArticuloNuevo = true;
      ArticuloExistente = false;
    } else {
      Db().CierraRecordset(RsArticulo);
      if (Db().ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), t, QStringLiteral("codigobarra"), &RsArticulo)) {
        AsignarDatos();
        VerRelacion();
        // VerRelacion() must have run, since it fills the labels copied here; the three-dot
        // placeholder becomes an empty box.
        for (int i = 0; i < 3; ++i) TxtDesc[i]->setText(lblDesc[i]->text() == QLatin1String("...") ? QString() : lblDesc[i]->text());
        ArticuloNuevo = false;
        ArticuloExistente = true;
      } else {
        bool error = false;
        QString m;
        const QString descripcion = ObtenerDescMaestra(texto, error, m);
        QLineEdit* desc = Campo(QStringLiteral("Descripcion"));
        // When values are not kept, the answer replaces the description even if it is empty. When
        // they are kept, an empty answer leaves the old description in place, so the operator is
        // told to complete it and the previous article code is removed.
        if (!ChkLimpiar->isChecked()) {
          desc->setText(descripcion);
        } else if (!vb::Trim(descripcion).isEmpty()) {
          desc->setText(descripcion);
        } else {
          Campo(QStringLiteral("IdArticulo"))->clear();
          ui::Operador::Actual().MsgBox(QStringLiteral("El producto no existe, complete la descripcion para darlo de alta!"),
                                        ui::vbInformation, QStringLiteral("Atenciòn"));
        }
        // Set after the lookup, which can itself pass through Inicializa() and reset the window.
        ArticuloNuevo = true;
        ArticuloExistente = false;
      }
      Db().CierraRecordset(RsArticulo);
    }
    // Runs just when no picture is on show, so one loaded with the article or by the lookup is not
    // replaced.
    if (PicLogo->pixmap().isNull() && ChkBuscarImagen->isChecked()) DescargarImagen();
    Campo(QStringLiteral("Precio"))->setFocus();
  } else if (vb::Igual(df, "Utl_P1")) {
    if (!t.isEmpty()) campo->setText(vb::CStr(vb::Variant(util::TextoAImporte(t))));
    // During a save the amounts are taken as they stand: recalculating here could change a price
    // the operator has already accepted.
    if (!Grabando) CalculaPrecioVenta(df, true);
  } else if (vb::Igual(df, "TasaIVA")) {
    const vb::Currency v = util::TextoAImporte(t);
    // Empty and zero pass without a check. Otherwise the range comes first and the configured
    // rates second: 150 stops at the range message, while 10.5 is in range and must also be an
    // enabled rate.
    if (!t.isEmpty() && v != vb::Currency()) {
      if (v < vb::Currency() || v > vb::Currency(100)) {
        HayError = true;
        mensaje = QStringLiteral("Alicuota de IVA debe ser Mayor o Igual a 0 y menor o igual a 100");
      } else if (!ModGlobal::ObtieneAlicuotasIVA(static_cast<float>(v.ToDouble()))) {
        HayError = true;
        mensaje = QStringLiteral("Alicuota de IVA no habilitada en configuración");
      }
    }
  } else if (vb::Igual(df, "Costo") || vb::Igual(df, "Precio")) {
    const bool costo = vb::Igual(df, "Costo");
    // The limit counts the characters of the untrimmed text, separators included: 12345678.90 has
    // 11 and is refused.
    if (texto.size() > 10) {
      HayError = true;
      mensaje = costo ? QStringLiteral("Verifique el campo COSTO, limite 10 caracteres")
                      : QStringLiteral("Verifique el campo precio, limite 10 caracteres");
    }
    if (!Grabando) {
      const vb::Currency v = util::TextoAImporte(t);
      // The reference selects the remembered amount of the field being checked. Comparing amounts
      // instead of texts means that 100 retyped as 100.00 does not recalculate.
      vb::Currency& ultimo = costo ? UltimoCosto : UltimoPrecio;
      if (v != ultimo) CalculaPrecioVenta(df, false);
      ultimo = v;
    }
  } else if (vb::Igual(df, "IdUnidad") || vb::Igual(df, "idTipo") || vb::Igual(df, "idRubro")) {
    // The field decides the table; the code column has the same name as the field, so df serves as
    // the key.
    const QString tabla = vb::Igual(df, "IdUnidad") ? QStringLiteral("v_ta_unidad")
                          : vb::Igual(df, "idTipo") ? QStringLiteral("v_ta_tipoarticulo")
                                                    : QStringLiteral("v_ta_rubros");
    QLineEdit* caja = Desc(df);
    QLabel* etiqueta = Etiqueta(df);
    Db().CierraRecordset(RsTabla);
    if (!t.isEmpty() && Db().ExisteEnTabla(tabla, t, df, &RsTabla)) {
      const QString d = vb::Trim(Columna(RsTabla, QStringLiteral("Descripcion")));
      if (etiqueta) etiqueta->setText(d);
      if (caja) caja->setText(d);
    } else if (caja) {
      caja->setFocus();
    }
    Db().CierraRecordset(RsTabla);
    // The category also decides the Pesable box, in both directions: a stored 1 or True ticks it
    // and 0 clears a tick made by hand. If the row or its column is absent, the box stays as it
    // was.
    if (vb::Igual(df, "idRubro") && !t.isEmpty()) {
      ado::Recordset rs;
      Db().AbrirRecordset(QStringLiteral("select * from v_ta_rubros where idrubro = ") +
                              Db().SQLValue(vb::Variant(util::CodigoSQL(t, 4))),
                          rs);
      if (rs.State() != 0 && !rs.Eof() && TieneColumna(rs, QStringLiteral("pesable"))) {
        const QString p = Columna(rs, QStringLiteral("pesable"));
        Chk(QStringLiteral("Pesable"))->setChecked(vb::Igual(p, "True") || util::TextoAImporte(p) != vb::Currency());
      }
      Db().CierraRecordset(rs);
    }
  } else if (vb::Igual(df, "CuentaProveedor")) {
    if (!t.isEmpty()) {
      ado::Recordset rs;
      bool porOpcional = false;
      QString codigo = t;
      if (!ModGlobal::ExisteCuenta(codigo, &rs, true, porOpcional)) {
        HayError = true;
        mensaje = QStringLiteral("El Codigo Ingresado es inexistente!!!");
      } else {
        const QString cuenta = vb::Trim(Columna(rs, QStringLiteral("Codigo")));
        // The code stored in the account replaces the typed one, and it does so before the type
        // test, so a refused account stays visible in the field.
        campo->setText(cuenta);
        const QString tipo = vb::Trim(Columna(rs, QStringLiteral("TipoVista")));
        // Both PR and CL accounts are accepted; another type is an error even though the account
        // exists.
        if (!vb::Igual(tipo, "PR") && !vb::Igual(tipo, "CL")) {
          HayError = true;
          mensaje = QStringLiteral("El Codigo Ingresado no Corresponde a un Proveedor ");
        } else {
          VerRelacion();
          campo->setText(cuenta);
          EnfocaProveedor();
        }
      }
      Db().CierraRecordset(rs);
    }
  } else if (vb::Igual(df, "CodigoArtProveedor")) {
    if (!t.isEmpty()) {
      ado::Recordset rs;
      Db().AbrirRecordset(QStringLiteral("select idarticulo from v_ma_articulos where cuentaproveedor= ") +
                              Db().SQLValue(vb::Variant(Campo(QStringLiteral("CuentaProveedor"))->text())) +
                              QStringLiteral(" and codigoartproveedor=") + Db().SQLValue(vb::Variant(util::CodigoSQL(t, 25))),
                          rs);
      // A notice that leaves HayError alone. It is held back for an existing article because the
      // query does not exclude the article in the window, which would then match itself.
      if (rs.State() != 0 && !rs.Eof() && !ArticuloExistente)
        ui::Operador::Actual().MsgBox(
            QStringLiteral("El Codigo Ingresado para ese proveedor ya existe!!!\r\nEs solo un aviso, puede continuar"),
            ui::vbInformation, QStringLiteral("Atencion"));
      Db().CierraRecordset(rs);
    }
  }
}

// Refreshes the description labels from the codes in the fields. The field's Tag names the table
// to read and the label's Tag the column to show; a field without a Tag, or one that holds a date,
// has no description to fetch.
void FrmArtAlta::VerRelacion() {
  for (QLabel* l : lblDesc) {
    const QString df = vb::Trim(l->property("DataField").toString());
    QLineEdit* campo = Campo(df);
    if (!campo) continue;
    const QString tag = vb::Trim(campo->property("Tag").toString());
    if (tag.isEmpty() || vb::Igual(tag, "FECHA")) continue;
    const QString t = vb::Trim(campo->text());
    if (t.isEmpty()) {
      l->setText(QStringLiteral("..."));
      continue;
    }
    QString texto;
    // This Tag names a supplier lookup, but the description is read from MA_CUENTAS, whose key is
    // CODIGO and not the field's own name.
    if (vb::Igual(tag, "VT_PROVEEDORES"))
      texto = util::TextoCampo(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), t, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    else
      texto = util::TextoCampo(Db().DatosTabla(tag, t, l->property("Tag").toString(), df));
    l->setText(vb::Trim(texto));
    l->setToolTip(vb::Trim(texto));
  }
}

void FrmArtAlta::EnfocaProveedor() {
  if (QLineEdit* c = Campo(QStringLiteral("cuentaproveedor"))) c->setFocus();
}

// Opens the lookup that belongs to the current field and puts the choice into it. The steps share
// valor, and a step that returns false ends the routine, so an article picked from the list does
// not go through the simulated Enter as well.
void FrmArtAlta::Consultar() {
  if (CampoActual < 0 || CampoActual >= static_cast<int>(TXTFIELDS.size())) return;
  QLineEdit* campo = TXTFIELDS[CampoActual];
  // A Tag of one blank (the supplier's article code, the picture path) still names a lookup.
  const QString tag = campo->property("Tag").toString();
  if (tag.isEmpty()) return;
  QString valor;
  ModGlobal::CorrerRutina(
      QStringLiteral("Consultar"),
      {[&] {
         if (vb::Igual(tag, "V_MA_ARTICULOS")) {
           QString tabla = QStringLiteral("V_MA_Articulos"), texto;
           ModGlobal::SubConsultaLike(tabla, texto, valor);
           lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
           motor.CampoDevuelto = QStringLiteral("IdArticulo");
           // The engine's returned value fills in when the lookup gave nothing through its
           // argument; it is taken just when it holds text.
           if (vb::Trim(valor).isEmpty() && motor.ValorDevuelto.IsText()) valor = motor.ValorDevuelto.AsString();
         } else if (vb::Igual(tag, "FECHA")) {
           valor = util::PideFecha();
         } else {
           QString tabla = tag, descripcion, devuelto, extra;
           Def_QConsulta::DefineConsulta(tabla, descripcion, devuelto, extra, true);
           valor = devuelto;
         }
         return true;
       },
       [&] {
         // A chosen article is loaded into the window; no Enter follows.
         if (!vb::Igual(tag, "V_MA_ARTICULOS") || vb::Trim(valor).isEmpty()) return true;
         Db().CierraRecordset(RsArticulo);
         if (!Db().ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), util::CodigoSQL(vb::Trim(valor), 25),
                                 QStringLiteral("IDARTICULO"), &RsArticulo))
           return true;
         const QString barra = Columna(RsArticulo, QStringLiteral("codigobarra"));
         TXTFIELDS[8]->setText(barra);
         AsignarDatos();
         VerRelacion();
         for (int i = 0; i < 3; ++i) TxtDesc[i]->setText(lblDesc[i]->text() == QLatin1String("...") ? QString() : lblDesc[i]->text());
         ArticuloNuevo = false;
         ArticuloExistente = true;
         // The barcode field shows the barcode; the article-code field keeps the code just loaded.
         TXTFIELDS[8]->setText(vb::Trim(barra));
         Db().CierraRecordset(RsArticulo);
         return false;
       },
       [&] {
         // An empty value means nothing was chosen, and the field keeps its text.
         if (vb::Trim(valor).isEmpty() || vb::Igual(tag, "COMPROBANTES")) return false;
         // A date goes in as the picker gave it; a code trimmed.
         campo->setText(vb::Igual(tag, "Fecha") ? valor : vb::Trim(valor));
         return true;
       },
       [&] {
         // As if the operator had pressed Enter in the field.
         SaleDelCampo(campo);
         return true;
       }});
}

}  // namespace articles
