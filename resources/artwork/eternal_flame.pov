// An eternal flame at dusk: a bronze star on polished granite, with carnations beside it.
// The scene is in shades of grey. The star's radius is 1, y is up, and the camera looks along +z.
// The window shows only the upper three fifths of the frame, so the subject stands there.
#version 3.7;

global_settings { assumed_gamma 1 max_trace_level 12 }
#default { finish { ambient 0 } }

#declare Noise = function { pattern { bumps } }
#declare Dice = seed(1945);
#macro Between(Low, High) (Low + (High - Low) * rand(Dice)) #end

// ---- Camera and light

camera {
    location <0.3, 2.5, -4.6>
    right x * 528 / 408
    angle 40
    look_at <0.3, -0.33, 0>
    focal_point <0.3, 0.15, -0.45>
    aperture 0.24
    blur_samples 16, 16
    variance 1 / 20000
}

sky_sphere {
    pigment {
        gradient y
        color_map { [0 rgb 0.02] [0.35 rgb 0.06] [0.7 rgb 0.3] [1 rgb 0.4] }
    }
}

#macro SoftLight(Place, Strength, Size)
    light_source { Place rgb Strength area_light x * Size, z * Size, 2, 2 circular orient jitter }
#end

SoftLight(<-7, 6, -1.5>, 0.85, 4)  // what is left of the day
SoftLight(<4, 5, -7>, 0.3, 5)
SoftLight(<5, 5, 4>, 0.4, 3)
SoftLight(<-5, 7, 3>, 0.35, 3)

light_source {  // the flame's own
    <0, 0.68, 0> rgb 2.2
    area_light x * 0.25, z * 0.25, 2, 2 circular orient jitter
    fade_distance 0.6 fade_power 2
}

// ---- Stone

#macro Granite(Shade, Polish)
    texture {
        pigment {
            average
            pigment_map {
                [3 crackle solid turbulence 0.5 scale 0.017
                   color_map { [0 rgb 0.05 * Shade] [0.55 rgb 0.6 * Shade] [0.8 rgb 1.6 * Shade]
                               [1 rgb 4 * Shade] }]
                [1 granite scale 1.3 color_map { [0 rgb 0.3 * Shade] [1 rgb 2 * Shade] }]
            }
        }
        normal { bumps 0.012 scale 0.09 }
        finish { diffuse 0.8 specular 0.15 * Polish roughness 0.01 reflection { 0.2 * Polish, 0.7 * Polish falloff 2 } }
    }
#end

#macro Slab(Size)
    superellipsoid { <0.012, 0.012> scale Size / 2 translate y * Size.y / 2 }
#end

union {
    #for (Across, -4, 4)
        #for (Along, -3, 0)
            object {
                Slab(<2.39, 0.3, 2.69>)
                Granite(Between(0.05, 0.065), 1)
                translate <Across * 2.4, -0.3, Along * 2.7 + 0.1>
            }
        #end
    #end
    // A kerb, and behind it the memorial wall.
    #for (Across, -6, 6)
        object { Slab(<1.28, 0.37, 0.7>) Granite(Between(0.04, 0.055), 0.5) translate <Across * 1.3, -0.3, 1.85> }
        object { Slab(<1.68, 3, 0.5>) Granite(Between(0.012, 0.018), 0.1) translate <Across * 1.7 + 0.6, -0.3, 2.2> }
    #end
    plane { y, -0.02 pigment { rgb 0.01 } }
    rotate y * -9
}

// ---- The star

#declare Bronze = texture {
    pigment {
        wrinkles scale 0.22
        color_map { [0.2 rgb 0.14] [0.5 rgb 0.26] [0.85 rgb 0.38] }
    }
    normal { average normal_map { [1 bumps 0.12 scale 0.035] [1 granite 0.1 scale 0.1] } }
    finish { diffuse 0.7 brilliance 1.8 specular 0.9 roughness 0.03 metallic reflection { 0.5 metallic } }
}

#declare Rim = 0.045;
#declare Peak = <0, 0.27, 0>;
#declare Tip = <0, Rim, -1>;

#declare Ray = union {
    #for (Side, -1, 1, 2)
        #local Notch = vrotate(<0, Rim, -0.4>, y * 36 * Side);
        triangle { Peak, Tip, Notch }
        triangle { Tip, Notch, Notch - y * Rim }
        triangle { Tip, Tip - y * Rim, Notch - y * Rim }
        cylinder { Tip, Notch, 0.007 }
    #end
    cylinder { Peak, Tip, 0.007 }
    sphere { Tip, 0.007 }
}

union {
    difference {
        cylinder { y * 0.1, y * 0.22, 0.19 }
        cylinder { y * 0.19, y * 0.4, 0.16 }
        texture { Bronze }
    }
    torus { 0.175, 0.02 translate y * 0.22 }
    torus { 0.195, 0.012 translate y * 0.17 }
    cylinder { y * 0.19, y * 0.195, 0.16 pigment { rgb 0.02 } }
    union {
        #for (Turn, 0, 4) object { Ray rotate y * 72 * Turn } #end
        clipped_by { cylinder { -y, y, 0.18 inverse } }
    }
    texture { Bronze }
    rotate y * 7
}

// ---- The flame: tongues that narrow upwards, pushed about by noise and a light wind

#declare Tongue = function(x, y, z, Width, Height) {
    max(0, 1 - (x * x + z * z) / pow(max(0.0001, Width * (1 + 2.2 * y / Height) * (1 - y / Height)), 2))
}
#declare Tongues = function {
    Tongue(x, y, z, 0.085, 0.76) + Tongue(x + 0.07 + 0.2 * y, y, z + 0.03, 0.055, 0.52)
    + Tongue(x - 0.07 - 0.2 * y, y, z - 0.02, 0.055, 0.56) + Tongue(x - 0.02, y, z + 0.08, 0.05, 0.3)
}
#declare Swirl = function { Noise(x * 7, y * 5, z * 7) - 0.5 + 0.45 * (Noise(x * 19, y * 11, z * 19) - 0.5) }
#declare Fire = function {
    Tongues(x - 0.12 * y * y + (0.05 + 0.36 * y) * Swirl(x + 3, y, z), y + 0.3 * y * Swirl(x, y + 5, z),
            z + 0.2 * y * Swirl(x, y, z + 7))
}

cylinder {
    0, y * 0.9, 0.38
    hollow no_shadow
    pigment { rgbt 1 }
    interior {
        media {
            emission 14 method 3 samples 40
            density {
                function { min(1, 0.6 * Fire(x, y, z)) }
                color_map { [0 rgb 0] [0.08 rgb 0.45] [0.25 rgb 0.35] [1 rgb 1] }
            }
            density {
                function { Noise(x * 26 + 3 * Swirl(x, y, z), y * 7, z * 14) }
                color_map { [0.35 rgb 0.05] [0.7 rgb 1] }
            }
        }
    }
    translate y * 0.2
}

// ---- Carnations

// A point of a petal: Out runs from 0 at its foot to 1 at its edge, Side from -1 to 1.
#macro PetalPoint(Out, Side, Lean, Phase)
    #local Reach = Out * (1 - 0.18 * Side * Side);
    #local Point = <0.42 * Side * pow(Out, 1.6), Reach, 0.11 * Out * Out * sin(Side * 5 + Phase)>;
    vrotate(Point, x * Lean * (0.35 + 0.65 * Out))
#end

#macro Petal(Lean)
    #local Phase = Between(0, 2 * pi);
    #local Teeth = 7;
    mesh {
        #for (Step, -Teeth, Teeth - 1)
            #local A = Step / Teeth;
            #local B = (Step + 1) / Teeth;
            #for (Out, 0.2, 0.81, 0.2)
                #local Corner = PetalPoint(Out, A, Lean, Phase);
                #local Opposite = PetalPoint(Out + 0.2, B, Lean, Phase);
                triangle { Corner, Opposite, PetalPoint(Out, B, Lean, Phase) }
                triangle { Corner, Opposite, PetalPoint(Out + 0.2, A, Lean, Phase) }
            #end
            triangle {
                PetalPoint(1, A, Lean, Phase), PetalPoint(1, B, Lean, Phase),
                PetalPoint(Between(1.04, 1.1), (A + B) / 2, Lean, Phase)
            }
        #end
    }
#end

#declare Green = texture { pigment { rgb 0.3 } finish { diffuse 0.8 specular 0.25 roughness 0.04 } }

#macro Leaf(Foot, Towards)
    #local Middle = Foot + Towards * 0.5 + y * 0.025;
    cone { Foot, 0.006, Middle, 0.011 }
    cone { Middle, 0.011, Foot + Towards + <0, 0.01, Between(-0.04, 0.04)>, 0.001 }
#end

// A flower with its head at Place. Heading turns it; at 0 the stem lies along +x.
#macro Carnation(Place, Heading, Shade)
    union {
        union {
            #for (Index, 0, 47)
                object { Petal(8 + 82 * sqrt(Index / 47)) rotate y * Index * 137.5 scale Between(0.125, 0.145) }
            #end
            pigment { rgb Shade }
            finish { diffuse 0.7, 0.25 emission 0.05 }
            rotate z * 68
        }
        union {
            cone { 0, 0.036, <0.1, -0.03, 0>, 0.027 }
            sphere { <0.1, -0.03, 0>, 0.027 }
            #local From = <0.1, -0.03, 0>;
            #for (Joint, 1, 5)
                #local To = <0.1 + 0.22 * Joint, 0.014 - Place.y + (Place.y - 0.04) * pow(0.5, Joint), Between(-0.015, 0.015)>;
                cylinder { From, To, 0.011 }
                sphere { To, 0.014 }
                #if (mod(Joint, 2) = 0)
                    Leaf(To, <-Between(0.18, 0.28), 0, Between(0.04, 0.13)>)
                    Leaf(To, <-Between(0.15, 0.25), 0, -Between(0.04, 0.13)>)
                #end
                #local From = To;
            #end
            texture { Green }
        }
        rotate y * Heading
        translate Place
    }
#end

// An even number, as is the custom for the dead.
Carnation(<0.56, 0.115, -0.76>, 2, 0.9)
Carnation(<0.98, 0.115, -0.66>, -16, 0.7)
Carnation(<1.26, 0.115, -0.3>, -4, 0.9)
Carnation(<1.04, 0.115, 0.06>, 8, 0.75)
