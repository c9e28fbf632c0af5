-- PostgreSQL: the stock on hand of each article and deposit (stk_saldos) follows its movements
-- (v_mv_stock), whoever writes them. Each row event notes its change (base quantity: cantidadud,
-- else cantidad; kilos: cant_kg; off for the old row, on for the new) in a table of the session;
-- when the transaction commits, the changes are added to the balances summed per article and
-- deposit, in the order of article and deposit, so that workstations selling the same articles
-- at once lock their balance rows in one order and only for the commit (never a deadlock between
-- two saves whatever the order of their lines). A setting local to the transaction
-- ("qx.stk_saldos") tells that changes wait, so that the commit's other row events find nothing
-- to do without reading a table. Rows without a deposit hold no stock. The engine's own SQL, sent
-- as written, one batch between GO lines; idempotent.
CREATE OR REPLACE FUNCTION qx_stk_saldos_anota() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('qx.stk_saldos', true) IS DISTINCT FROM '1' THEN
    IF to_regclass('pg_temp.qx_stk_saldos_pendientes') IS NULL THEN
      CREATE TEMP TABLE qx_stk_saldos_pendientes (
        idarticulo varchar(25) COLLATE qx_ci NOT NULL,
        iddeposito varchar(4) COLLATE qx_ci NOT NULL,
        ud numeric(18,4) NOT NULL,
        kg numeric(18,4) NOT NULL
      ) ON COMMIT DELETE ROWS;
    END IF;
    PERFORM set_config('qx.stk_saldos', '1', true);
  END IF;
  IF TG_OP <> 'INSERT' AND OLD.iddeposito IS NOT NULL THEN
    INSERT INTO pg_temp.qx_stk_saldos_pendientes
      VALUES (OLD.idarticulo, OLD.iddeposito, -COALESCE(OLD.cantidadud, OLD.cantidad, 0), -COALESCE(OLD.cant_kg, 0));
  END IF;
  IF TG_OP <> 'DELETE' AND NEW.iddeposito IS NOT NULL THEN
    INSERT INTO pg_temp.qx_stk_saldos_pendientes
      VALUES (NEW.idarticulo, NEW.iddeposito, COALESCE(NEW.cantidadud, NEW.cantidad, 0), COALESCE(NEW.cant_kg, 0));
  END IF;
  RETURN NULL;
END
$$
GO
CREATE OR REPLACE FUNCTION qx_stk_saldos_aplica() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('qx.stk_saldos', true) IS DISTINCT FROM '1' THEN
    RETURN NULL;
  END IF;
  PERFORM set_config('qx.stk_saldos', '0', true);
  WITH hechos AS (DELETE FROM pg_temp.qx_stk_saldos_pendientes RETURNING *)
  INSERT INTO stk_saldos (idarticulo, iddeposito, cantidadud, cantidadkg)
    SELECT idarticulo, iddeposito, SUM(ud), SUM(kg) FROM hechos
    GROUP BY idarticulo, iddeposito ORDER BY idarticulo, iddeposito
    ON CONFLICT (idarticulo, iddeposito) DO UPDATE
      SET cantidadud = stk_saldos.cantidadud + EXCLUDED.cantidadud, cantidadkg = stk_saldos.cantidadkg + EXCLUDED.cantidadkg;
  RETURN NULL;
END
$$
GO
DROP TRIGGER IF EXISTS tr_stk_saldos_anota ON v_mv_stock
GO
DROP TRIGGER IF EXISTS tr_stk_saldos_aplica ON v_mv_stock
GO
CREATE TRIGGER tr_stk_saldos_anota AFTER INSERT OR DELETE OR UPDATE OF idarticulo, iddeposito, cantidad, cantidadud, cant_kg
  ON v_mv_stock FOR EACH ROW EXECUTE FUNCTION qx_stk_saldos_anota()
GO
CREATE CONSTRAINT TRIGGER tr_stk_saldos_aplica AFTER INSERT OR DELETE OR UPDATE OF idarticulo, iddeposito, cantidad, cantidadud, cant_kg
  ON v_mv_stock DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION qx_stk_saldos_aplica()
