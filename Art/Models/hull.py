"""A vehicle's hull, with its casemate if it has one."""
import math

from Models import fittings
from Models.mesh import X, Y, Z, Mesh, block, loft, outline, slab
from Models.styles import STEEL

BEVEL = 0.035


class Hull:
    def __init__(self, vehicle, livery):
        self.vehicle, self.livery = vehicle, livery
        style, size = livery.style, vehicle.hull
        self.casemate = vehicle.turrets[0] if vehicle.turrets[0].is_casemate else None
        self.half_length, self.half_width = size.length / 2, size.width / 2
        self.tub = self.half_width - vehicle.chassis.track_width - 0.03  # half the width between the tracks
        self.fender = vehicle.track_height + 0.04
        self.deck = vehicle.clearance + size.height
        rise = self.deck - self.fender

        # Light vehicles are slim and show their fenders; the others overhang their tracks.
        turret = max(vehicle.turrets, key=lambda t: t.length)
        slim = vehicle.tank_class == "lightTank"
        self.shoulder = max(self.tub + 0.05, turret.width * 0.46 + rise * style.side_slope) if slim else self.half_width - 0.1
        self.deck_half_width = self.shoulder - rise * style.side_slope
        self.nose = self.half_length - 0.05
        self.step = size.length * 0.11 if style.glacis < 1 else 0.0  # an upright front plate stands back from the nose
        self.turret_front = turret.pivot.y + turret.length * 0.45
        self.turret_rear = turret.pivot.y - turret.length / 2
        self.deck_front = max(self.nose - self.step - rise * style.glacis, self.turret_front + 0.05)
        self.tail = 0.12 - self.half_length
        self.deck_rear = self.tail + rise * min(style.glacis, 1.0) * 0.7
        self.exhaust_points = [(side * self.tub * 0.55, self.tail - 0.1, self.fender + 0.08) for side in (-1, 1)]

    def mesh(self, level):
        mesh = self.body(level)
        if self.casemate:
            mesh += self.superstructure(level)
        if level < 2:
            mesh += (self.fenders() + self.skirts()).both_sides()
        if level == 0:
            mesh += self.bow_fittings() + self.engine_deck() + self.stowage()
        return mesh

    def body(self, level):
        paint, belly = self.livery.paint, self.vehicle.clearance
        knuckle = self.fender - 0.16
        tub = slab([(self.tail + 0.35, belly), (self.nose - 0.5, belly), (self.nose + 0.05, knuckle),
                    (self.nose - 0.1, self.fender + 0.01), (self.tail, self.fender + 0.01), (self.tail - 0.06, knuckle)],
                   -self.tub, self.tub, paint.shade(0.92))

        cut = self.vehicle.hull.width * self.livery.style.hull_chamfer
        front = max(self.nose - 0.1 - self.step, self.deck_front + 0.1)
        base = outline(self.shoulder, self.tail, front, self.fender, cut, max(cut, (self.shoulder - self.tub) * (not self.step)))

        def deck(inset):
            return outline(self.deck_half_width - inset, self.deck_rear + inset, self.deck_front - inset,
                           self.deck - BEVEL + inset, cut, cut * 1.3)

        if level > 0:
            return tub + loft([base, deck(BEVEL)], paint)
        return tub + loft([base, deck(0), deck(BEVEL)], [paint, paint.shade(1.15), paint])

    def superstructure(self, level):
        """The casemate grows out of the hull's sides, as wide as they are, and its front plate runs from the nose
        through the gun's mount: a wedge, which no turret is."""
        box, paint = self.casemate, self.livery.paint
        middle, roof = box.pivot.y, self.deck + box.height
        half_width = self.deck_half_width + 0.12
        cut = box.width * (0.05 + self.livery.style.hull_chamfer)
        lean = box.height * (0.14 + self.livery.style.side_slope * 0.3)

        def top(inset):
            return outline(half_width - lean - inset, middle - box.length * 0.44 + inset, middle + box.length * 0.27 - inset,
                           roof - BEVEL + inset, cut * 0.6, cut)

        base = outline(min(half_width + lean * 0.5, self.shoulder + 0.02), middle - box.length * 0.53,
                       self.nose - 0.15, self.fender, cut * 0.6, cut * 1.4)
        mesh = loft([base, top(0), top(BEVEL)], [paint, paint.shade(1.15), paint], (False, True))
        if level > 0:
            return mesh

        roof_half, rear = half_width - lean, middle - box.length * 0.44
        mesh += fittings.cupola(0.24, self.livery).moved(roof_half * 0.45, rear + 0.5, roof)
        mesh += fittings.hatch(0.23, self.livery).moved(-roof_half * 0.45, rear + 0.55, roof)
        mesh += fittings.periscope(self.livery).moved(roof_half * 0.45, middle + box.length * 0.14, roof).both_sides()
        mesh += fittings.aerial(1.1).moved(0.15 - roof_half, rear + 0.15, roof)
        run, rise = base[1][0] - roof_half, roof - BEVEL - self.fender
        mark = fittings.emblem(box.height * 0.27, self.livery).turned(Y, -math.degrees(math.atan2(run, rise)))
        return mesh + mark.moved(roof_half + run * 0.33 + 0.015, middle - 0.1, roof - BEVEL - rise * 0.33).both_sides()

    def fenders(self):
        paint, z, end = self.livery.paint.shade(0.96), self.fender, self.half_length
        mesh = slab([(0.3 - end, z - 0.03), (end - 0.3, z - 0.03), (end - 0.3, z), (0.3 - end, z)], self.tub, self.half_width + 0.02, paint)
        for sign in (-1, 1):
            flap = [(sign * (end - 0.3), z), (sign * (end - 0.3), z - 0.03), (sign * end, z - 0.13), (sign * (end + 0.02), z - 0.1)]
            mesh += slab(flap, self.tub, self.half_width + 0.02, paint.shade(1.08))
        return mesh

    def skirts(self):
        """Heavy vehicles, and all but the lightest of some makers, hang plates over their tracks."""
        heavy = self.vehicle.tank_class == "heavyTank"
        if not heavy and (self.livery.style.suspension != "overlapped" or self.vehicle.level < 4):
            return Mesh()
        count, reach = 5, self.half_length - 0.45
        top, bottom, pitch = self.fender + 0.01, self.fender * 0.62, 2 * reach / 5
        mesh = Mesh()
        for i in range(count):
            rear, front = i * pitch - reach + 0.012, (i + 1) * pitch - reach - 0.012
            profile = [(rear + 0.3 * (i == 0), bottom), (front - 0.3 * (i == count - 1), bottom), (front, top), (rear, top)]
            mesh += slab(profile, self.half_width + 0.02, self.half_width + 0.06, self.livery.paint.shade(1.0 + 0.05 * (i % 2)))
        return mesh

    def on_glacis(self, mesh, x, share):
        """Lays something on the front plate, `share` of the way up."""
        foot = max(self.nose - 0.1 - self.step, self.deck_front + 0.1)
        run, rise = foot - self.deck_front, self.deck - BEVEL - self.fender
        return mesh.turned(X, -math.degrees(math.atan2(rise, run))).moved(x, foot - run * share, self.fender + rise * share)

    def bow_fittings(self):
        livery, tub = self.livery, self.tub
        mesh = fittings.headlamp(livery).moved(tub + 0.16, self.half_length - 0.42, self.fender).both_sides()
        mesh += block(0.07, 0.16, 0.13, STEEL, underside=True).moved(tub * 0.7, self.nose + 0.03, self.fender - 0.26).both_sides()
        if self.vehicle.level >= 3:
            links = block(tub * 1.0, 0.2, 0.05, STEEL.shade(1.25), 0.015)
            mesh += links.turned(X, -48).moved(0, self.nose - 0.025, self.fender - 0.075)
        if self.casemate:
            return mesh

        visor = block(min(tub * 0.7, 0.55), 0.24, 0.06, livery.trim, 0.02) + block(0.26, 0.05, 0.065, STEEL.shade(0.4))
        mesh += self.on_glacis(visor, -tub * 0.45, 0.55)
        seat = self.on_glacis(block(0.01, 0.01, 0.01, STEEL), tub * 0.48, 0.5).points[0]
        mesh += fittings.ball_mount(livery).moved(*seat)
        if self.deck_front - self.turret_front > 0.62:
            mesh += fittings.hatch(0.22, livery).moved(tub * 0.6, self.deck_front - 0.33, self.deck).both_sides()
        return mesh

    def engine_deck(self):
        room = self.turret_rear - self.deck_rear
        length, width = min(room - 0.25, 1.2), self.deck_half_width * 0.55
        mesh = Mesh()
        if length > 0.25:
            y = self.deck_rear + 0.15 + length / 2
            mesh += fittings.grille(width, length, self.livery).moved(width * 0.95, y, self.deck).both_sides()
            mesh += block(width * 0.7, length * 0.85, 0.05, self.livery.trim, 0.02).moved(0, y, self.deck)
        for x, y, z in self.exhaust_points:
            mesh += fittings.exhaust().moved(x, y + 0.3, z)
        return mesh

    def stowage(self):
        livery, kind = self.livery, self.livery.style.stowage
        ledge = self.half_width - self.shoulder
        if ledge > 0.2:
            x = self.half_width - ledge / 2
            return (fittings.toolbox(ledge - 0.04, 0.65, livery).moved(x, -self.half_length * 0.45, self.fender).both_sides()
                    + fittings.shovel().moved(x, 0.4, self.fender).both_sides())

        rise, rear = self.deck - self.fender, self.deck_rear
        flank = (self.shoulder + self.deck_half_width) / 2
        lean = math.degrees(math.atan2(rise, self.shoulder - self.deck_half_width))
        mesh = fittings.shovel().turned(Y, lean).moved(flank + 0.01, 0.55, self.fender + rise / 2)
        if kind == "drums":
            drum = fittings.drum(0.8, 0.19, livery.trim.shade(0.85))
            for y in (rear + 0.45, rear + 1.33):
                mesh += drum.moved(flank + 0.07, y, self.fender + rise * 0.36)
        elif kind == "cans":
            mesh += fittings.cans(3, livery).turned(Z, 90).moved(self.shoulder + 0.06, rear + 0.5, self.fender + 0.02)
            mesh += fittings.toolbox(0.16, 0.8, livery).moved(self.shoulder + 0.03, rear + 1.35, self.fender + 0.06)
        else:
            mesh += fittings.bedroll(0.95).turned(Z, 90).moved(flank + 0.09, rear + 1.0, self.fender + rise * 0.4)
        return mesh.both_sides()
